/*
 * Checks hashing, AES-CBC encryption and GUIDs against known values and by round trips. Encryption
 * and decryption report failure through an empty result instead of an exception, so callers have
 * to test the result before using it. GUID parsing does the same through its return value, whereas
 * an unknown format letter or a wrong byte count throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/crypto/Crypto.h"
#include "runtime/crypto/Guid.h"
#include "runtime/text/FormatError.h"
#include "support/WorldTest.h"

namespace {

using sys::Bytes;
using testsupport::WorldTest;

class CryptoTest : public WorldTest {};

// Reads two digits per byte. The bound i + 1 < size leaves out a single digit at the end, so "abc"
// gives one byte, 0xab.
Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// The string and the byte overload of SHA-256 have to agree, and the digests come as lower-case
// hex.
TEST_F(CryptoTest, DigestsMatchKnownVectors) {
  struct Case {
    const char* input;
    const char* md5;
    const char* sha256;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
       "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sys::Md5Hex(std::string_view(c.input)), c.md5);
    EXPECT_EQ(sys::Sha256Hex(std::string_view(c.input)), c.sha256);
    EXPECT_EQ(sys::Sha256Hex(sys::ToBytes(c.input)), c.sha256);
  }
}

TEST_F(CryptoTest, AesMatchesTheStandardVectorAndRoundTrips) {
  // The published CBC-AES256 example: the first block of cipher text does not depend on padding.
  Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  auto cipher = sys::AesCbcEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
  ASSERT_TRUE(cipher);
  ASSERT_EQ(cipher->size(), 32u);  // one block of padding follows a full block
  // Only the first 16 bytes are compared; the second block holds the padding and is not part of
  // the example.
  EXPECT_EQ(sys::ToHex(Bytes(cipher->begin(), cipher->begin() + 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");

  // The lengths cover the edges of padding: nothing, less than a block, exactly one block, and
  // text with multi-byte characters. The empty text must still produce cipher text, because
  // decrypting zero bytes is an error.
  for (const std::string& text : {std::string(), std::string("x"), std::string(16, 'a'), std::string("存档 {\"Level\":3}")}) {
    auto enc = sys::AesCbcEncrypt(sys::ToBytes(text), key, iv);
    ASSERT_TRUE(enc);
    EXPECT_EQ(enc->size() % 16, 0u);
    auto dec = sys::AesCbcDecrypt(*enc, key, iv);
    ASSERT_TRUE(dec);
    EXPECT_EQ(sys::BytesToString(*dec), text);
  }
}

// Key, iv and text are fixed, so the wrong key gives the same outcome on every run.
TEST_F(CryptoTest, AesFailsCleanlyOnWrongKeysAndBadData) {
  Bytes key(32, 0x11), iv(16, 0x22);
  auto enc = sys::AesCbcEncrypt(sys::ToBytes("the player's save"), key, iv);
  ASSERT_TRUE(enc);
  Bytes wrongKey(32, 0x12);
  EXPECT_FALSE(sys::AesCbcDecrypt(*enc, wrongKey, iv));
  // The 17 characters encrypt to 32 bytes; with 31 left, the data no longer consists of whole
  // blocks.
  Bytes truncated(enc->begin(), enc->end() - 1);
  EXPECT_FALSE(sys::AesCbcDecrypt(truncated, key, iv));
  EXPECT_FALSE(sys::AesCbcDecrypt(Bytes{}, key, iv));
  // A key of 31 bytes and an iv of 8 are refused before anything is encrypted, as AES-256 needs 32
  // and CBC needs 16.
  EXPECT_FALSE(sys::AesCbcEncrypt(Bytes{1}, Bytes(31, 0), iv));
  EXPECT_FALSE(sys::AesCbcEncrypt(Bytes{1}, key, Bytes(8, 0)));
  EXPECT_EQ(sys::RandomBytes(16).size(), 16u);
}

TEST_F(CryptoTest, GuidsAreRandomVersionFourInLowerCase) {
  sys::Guid a = sys::Guid::NewGuid(), b = sys::Guid::NewGuid();
  EXPECT_NE(a, b);
  std::string d = a.ToString();
  ASSERT_EQ(d.size(), 36u);
  for (size_t i = 0; i < d.size(); ++i) {
    // The plain form is 8-4-4-4-12 digits, which puts the dashes at these indexes: 32 digits and 4
    // dashes make 36 characters.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    EXPECT_TRUE(dash ? d[i] == '-' : std::string("0123456789abcdef").find(d[i]) != std::string::npos) << d;
  }
  EXPECT_EQ(d[14], '4') << d;                                // version
  // The top two bits of this digit are fixed to 10, which leaves 8, 9, a or b.
  EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos) << d;  // variant
  EXPECT_EQ(a.ToString("N").size(), 32u);
  EXPECT_EQ(a.ToString("B"), "{" + d + "}");
  EXPECT_EQ(a.ToString("P"), "(" + d + ")");
  EXPECT_THROW(a.ToString("Q"), sys::FormatError);

  // With every random bit set, only the fixed bits differ from f: the version digit is 4 and the
  // variant digit is binary 1011, b. The source is replaced after a and b were made, as those have
  // to differ.
  sys::Guid::SetRandomSource([](uint8_t* out, size_t n) { std::fill(out, out + n, 0xFF); });
  EXPECT_EQ(sys::Guid::NewGuid().ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

TEST_F(CryptoTest, GuidTextAndBytesRoundTrip) {
  const std::string text = "00112233-4455-6677-8899-aabbccddeeff";
  sys::Guid g = sys::Guid::Parse(text);
  EXPECT_EQ(g.ToString(), text);
  // The first three fields are reversed byte by byte, so 00112233 becomes 33221100 and 4455
  // becomes 5544, while the last eight bytes keep their order. The constructor from bytes undoes
  // this.
  EXPECT_EQ(sys::ToHex(g.ToByteArray()), "33221100554477668899aabbccddeeff");  // first fields little-endian
  EXPECT_EQ(sys::Guid(g.ToByteArray()), g);
  for (const std::string& form : {g.ToString("N"), g.ToString("B"), g.ToString("P"), std::string("00112233-4455-6677-8899-AABBCCDDEEFF")}) {
    sys::Guid back;
    ASSERT_TRUE(sys::Guid::TryParse(form, back)) << form;
    EXPECT_EQ(back, g);
  }
  // In turn: empty, far too short, a digit beyond f, a dash in the wrong place, and brackets that
  // do not match.
  for (const char* bad : {"", "xyz", "00112233-4455-6677-8899-aabbccddeefg", "0011223-34455-6677-8899-aabbccddeeff",
                          "{00112233-4455-6677-8899-aabbccddeeff)"}) {
    // Starts with a known value to show that a failed parse leaves the output alone.
    sys::Guid kept = g;
    EXPECT_FALSE(sys::Guid::TryParse(bad, kept)) << bad;
    EXPECT_EQ(kept, g);
  }
  EXPECT_TRUE(sys::Guid().IsEmpty());
  EXPECT_THROW(sys::Guid(Bytes(15)), std::invalid_argument);
}

}  // namespace
