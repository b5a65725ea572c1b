/*
 * Builds a self-signed P-256 certificate for the loopback host and writes it, with its private
 * key, as two PEM files in a folder. The certificate is filled in field by field, signed last, and
 * only then written out. A failure at a checked step throws through one small helper, while smart
 * pointers release the key, certificate and files on the way out.
 */
#include "common/time/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

// unique_ptr does not run its deleter on null, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

// The folder must already exist, because fopen creates the files but no directories; existing
// files of the same names are overwritten.
TestCertificate MakeTestCertificate(const std::filesystem::path& folder) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(key != nullptr, "key");
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  Check(cert != nullptr, "certificate");
  // X.509 versions count from zero, so 2 means version 3, the version that allows the extensions
  // added below.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  // Valid from an hour ago to a day ahead, so a small clock difference does not make it not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key.get());
  // This name belongs to the certificate and must not be freed here.
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equal to subject, together with signing by its own key, makes the certificate
  // self-signed.
  X509_set_issuer_name(cert.get(), name);

  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension made here still has to be freed; -1 appends it.
    X509_add_ext(cert.get(), ext, -1);
    X509_EXTENSION_free(ext);
  }
  // The signature covers the fields and extensions, so any change to them has to come before this
  // call.
  Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");

  TestCertificate out{folder / "cert.pem", folder / "key.pem"};
  std::unique_ptr<FILE, FileCloser> certOut(std::fopen(out.certFile.c_str(), "wb"));
  Check(certOut && PEM_write_X509(certOut.get(), cert.get()) == 1, "writing the certificate");
  std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(out.keyFile.c_str(), "wb"));
  // A null cipher writes the key unencrypted, so no passphrase is needed to load it. Both files
  // are flushed and closed when the function returns.
  Check(keyOut && PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "writing the key");
  return out;
}

}  // namespace testsupport
