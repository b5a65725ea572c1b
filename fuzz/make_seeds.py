#!/usr/bin/env python3
"""Writes the seed corpora fuzz/corpus/<target>/ from the bundled data and the tests' own cases.

Usage: fuzz/make_seeds.py [SAVE_DIR]. SAVE_DIR is a data folder left by the runner
(`marovia --data-dir SAVE_DIR`); its SaveData/*.json files seed the record target. The record
and table choices follow the order of the targets' own lists (fuzz/records/*.cpp, the general
tables in src/data/assets/AssetsManagerTables.cpp), read from those sources here.
"""
import base64
import hashlib
import io
import json
import pathlib
import re
import struct
import sys
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"


def put(target, data):
    if isinstance(data, str):
        data = data.encode()
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def language_tables():
    for f in sorted((ROOT / "assets/addressables/StagioI18n").iterdir()):
        put("language_table", f.read_bytes())
    put("language_table", b"QLTA\x02\x00\x00\x00")            # a later version: no records
    put("language_table", b"QLTA\x01\x00\x00\x00\x00\x01\x00\x00k")  # a key without a value
    put("language_table", b"QLTA\x01\x00\x00\x00\x00\x01\x05\x00")   # ends inside a record


def record_keys():
    keys = {}
    for header in list((ROOT / "src").rglob("*Records.h")):
        name = None
        for line in header.read_text().splitlines():
            m = re.match(r"(struct|class) (\w+)", line)
            if m:
                name = m.group(2)
            m = re.search(r'SaveKey = "([^"]+)"', line)
            if m and name:
                keys[name] = m.group(1)
    order = []
    for part in ["ProfileRecords", "BuildingRecords", "CollectionRecords", "ActivityRecords", "CommonRecords"]:
        text = (ROOT / "fuzz/records" / (part + ".cpp")).read_text()
        for m in re.finditer(r'Case<(\w+)>\(("([^"]*)")?\)', text):
            order.append(m.group(3) or keys[m.group(1)])
    return order


def records(save_dir):
    order = record_keys()
    stored = {}
    if save_dir:
        for f in pathlib.Path(save_dir, "SaveData").glob("*.json"):
            stored[f.stem] = f.read_text()
    for i, key in enumerate(order):
        texts = [stored.get(key, "{}")]
        if key in stored:
            texts.append("{}")
        for text in texts:
            for mode in (0, 1):  # file; encrypted
                put("records", bytes([i, mode]) + text.encode())
    put("records", bytes([0, 0]) + b'{"broken": ')
    put("records", bytes([0, 3]) + b"0123456789abcdef-not-cipher-text")


def config_rows():
    text = (ROOT / "src/data/assets/AssetsManagerTables.cpp").read_text()
    names = re.findall(r'\{"(\w+)", &AssetsManager::Parse\w+, (?:true|false)\}', text)
    builtin = ["BuildingConfig", "BuildingOrderConfig", "VisitorConfig", "EmployeeUpgrade"]
    tables = [(n, ROOT / "assets/addressables/MaroviaCore/Config" / (n + ".json")) for n in names]
    tables += [(n, ROOT / "assets/resources/Config" / (n + ".json")) for n in builtin]
    for i, (name, path) in enumerate(tables):
        rows = []
        if path.exists():
            try:
                rows = json.loads(path.read_text())
            except ValueError:
                rows = []
        row = json.dumps(rows[0], ensure_ascii=False, separators=(",", ":")) if rows else "{}"
        put("config_row", bytes([i]) + row.encode())


def templates():
    prefabs = sorted((ROOT / "assets").rglob("*.prefab"), key=lambda p: p.stat().st_size)
    for p in prefabs[:12]:
        put("template", p.read_bytes())
    put("template", '{"name":"A","components":[{"type":"Image","sprite":"x"}],"children":[{"name":"B"}]}')
    put("template", '{"name":"A/B"}')


def bridge_payloads():
    answers = [
        '{"identifier":"$ID","value":"true"}',
        '{"identifier":"$ID","value":"COMPLETE"}',
        '{"identifier":"$ID","value":"REWARD"}',
        '{"identifier":"$ID","value":null}',
        '{"identifier":"$ID","value":{"x":1}}',
        '{"identifier":"$ID","value":"{}"}',
        '{"identifier":"$ID","value":"{\\"items\\":[{\\"Meta\\":{\\"Id\\":\\"a\\",\\"LastUpdated\\":1},'
        '\\"extraKeys\\":[\\"GameData\\"],\\"extraValues\\":[\\"u\\"]}]}"}',
        '{"value":"COMPLETE"}',
        '["a"]',
        '{"identifier":5,"value":"COMPLETE"}',
    ]
    for kind in range(6):
        for bridge in range(3):
            put("bridge_payload", bytes([(kind << 2) | bridge]) + answers[kind % len(answers)].encode())
    for text in answers:
        put("bridge_payload", bytes([(4 << 2) | 2]) + text.encode())
    put("bridge_payload", b"\x03" + b'{"identifier":"OnAdShown","value":"{\\"type\\":\\"video\\",'
        b'\\"networkName\\":\\"N\\",\\"ecpm\\":0.5}"}')
    put("bridge_payload", b"\x03" + b'{"identifier":"OnAdRevenue","value":"{\\"type\\":\\"x\\"}"}')


def network_time():
    seconds = 2208988800 + 1893456000  # 2030-01-01 in seconds since 1900
    packet = bytearray(48)
    packet[0] = 0x1C
    packet[40:48] = struct.pack(">II", seconds, 0x80000000)
    put("network_time", b"\x01" + bytes(packet))
    put("network_time", b"\x01" + bytes(packet[:20]))  # a short answer
    put("network_time", b"\x00HTTP/1.1 200 OK\r\nDate: Tue, 01 Jan 2030 00:00:00 GMT\r\n\r\n")
    put("network_time", b"\x00HTTP/1.1 302 Found\r\nDate: Tue, 01 Jan 2030 00:00:00 GMT\r\n"
        b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n")


def prefs():
    for save in sorted((ROOT / "tests/fixtures/saves").iterdir()):
        if (save / "prefs.json").exists():
            put("prefs", (save / "prefs.json").read_bytes())
    put("prefs", b"")
    put("prefs", b'{"version": 1, "ints": {"a": 2147483648}}')   # past the int range
    put("prefs", b'{"version": 1, "floats": {"f": 1e999}}')      # past the float range
    put("prefs", b'{"version": 2, "strings": {"s": "\\ud800"}}')  # a lone surrogate


def save_start():
    """Damages of the fixture save the start target begins from: (file, what, bytes)."""
    save = ROOT / "tests/fixtures/saves/leisure-open"
    files = sorted(str(p.relative_to(save)) for p in save.rglob("*") if p.is_file())

    def damage(name, op, data=b""):
        return bytes([files.index(name), op, len(data)]) + data

    put("save_start", b"")  # the save as it is
    put("save_start", damage("SaveData/PropertyPath.json", 0))  # emptied
    put("save_start", damage("SaveData/PropertyPath.json", 0, b"null"))
    put("save_start", damage("SaveData/BuildingListPath.json", 1, bytes([40])))  # cut short
    put("save_start", damage("SaveData/VisitorIdDataPath.json", 2))  # removed
    put("save_start", damage("SaveData/VisitorDataPath_3.json", 3, b'"RoleType":999999,'))
    put("save_start", damage("SaveData/BuildingDataPath_102003.json", 0, b"{}"))
    put("save_start", damage("SaveData/SailingPath.json", 3, b'"SailingTotalTimer":-9e9,') +
        damage("SaveData/PropertyPath.json", 3, b'"Lv":9999,'))


def content_pack_archive():
    def archive(entries, method=zipfile.ZIP_DEFLATED):
        buf = io.BytesIO()
        with zipfile.ZipFile(buf, "w", method) as z:
            for name, data in entries:
                z.writestr(name, data)
        return buf.getvalue()

    put("content_pack_archive", archive([("asset/", b""), ("asset/catalog.json", b'{"m_LocatorId":"pack"}')]))
    put("content_pack_archive", archive([("asset/a.bundle", bytes(range(256)) * 8)], zipfile.ZIP_STORED))
    put("content_pack_archive", archive([("asset/zeros.bin", bytes(200000))]))  # compresses a thousandfold
    put("content_pack_archive", archive([("../outside.txt", b"x")]))
    put("content_pack_archive", b"PK\x05\x06" + bytes(18))  # an empty archive


def online_answers():
    """Answer bodies of the tests' servers, each behind the byte choosing its reader."""
    contest = '{"count1":3,"count2":5,"score1":120,"score2":80,"round":4,' \
              '"start_at":"2026-12-20T00:00:00+08:00","end_at":"2026-12-27T00:00:00+08:00"}'
    token = '{"data":{"token_type":"Bearer","access_token":"tok-1","expires_in":7200,"expired_at":1,"scope":"x"}}'
    rewards = '{"data":{"configs":[{"type_id":0,"count":500,"item_id":0,"type_name":"coin","item_name":""}]}}'
    refused = '{"error":{"name":"InvalidExchangeCodeError","message":"no"}}'
    profile = '{"uid":"u1","extId":"e1","name":"Captain"}'
    book = '{"id":"b1","name":"ship","version":2,"papers":[{"name":"a","length":3,"url":"https://x/a"}]}'
    index = json.dumps({"lv12": {"Name": "lv12", "Lv": 12, "IsLocked": True}})
    answers = [
        (0, contest), (1, contest), (0, '{"count1":-1}'), (1, '{"round":0}'),
        (2, token), (3, rewards), (3, refused),
        (4, '{"result":' + profile + ',"code":200,"message":""}'),
        (5, '{"result":{"u1":' + profile + '},"code":200}'),
        (6, '{"result":true,"code":200,"message":""}'), (6, '{"result":null,"code":401,"message":"expired"}'),
        (6, '{"result":"yes","code":200}'), (7, '{"result":[' + book + '],"code":200}'),
        (8, '{"result":"b2","code":201}'),
        (9, json.dumps({"content": base64.b64encode(index.encode()).decode(), "sha": "sha1"})),
        (9, '{"messages":["refused","try later"]}'),
    ]
    for reader, body in answers:
        put("online_answer", bytes([reader]) + body.encode())


def cloud_save_map():
    """Maps of the cloud-save tests: a restore of the property record, nested maps, preferences."""
    def text(value):
        return json.dumps(value, separators=(",", ":"))
    put("cloud_save_map", text({"PropertyPath": text({"Diamond": 4321, "Lv": 3, "Oil": 50})}))
    put("cloud_save_map", text({
        "PropertyPath": text({"Diamond": 777}),
        "BuildingListPath": text({"AllBuildingDic": {"3": [101]}}),
        "BuildingDataKey": text({"BuildingDataPath_101": text({"Id": 101, "Type": 3, "Level": 2})}),
        "VisitorIdDataPath": text({"AllIds": [1]}),
        "VisitorInfoSaveKey": text({"VisitorDataPath_1": text({"Id": 1})}),
        "first_channel": "3", "sum_money": "0.1", "UnknownKey": "{"}))
    put("cloud_save_map", text({"VisitorInfoSaveKey": "{}"}))
    put("cloud_save_map", text({"BuildingDataKey": "[]"}))
    put("cloud_save_map", text({"VisitorIdKey": "4294967296"}))
    put("cloud_save_map", "not json")


if __name__ == "__main__":
    language_tables()
    records(sys.argv[1] if len(sys.argv) > 1 else None)
    config_rows()
    templates()
    bridge_payloads()
    network_time()
    prefs()
    save_start()
    content_pack_archive()
    online_answers()
    cloud_save_map()
