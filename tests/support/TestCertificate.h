#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made at test time into a folder (built from
// tests/common/time/TestCertificate.cpp by the programs that serve HTTPS): the test
// HTTPS server serves it and the client trusts it as its only authority.
#include <filesystem>

namespace testsupport {

struct TestCertificate {
  std::filesystem::path certFile;
  std::filesystem::path keyFile;
};

// Writes cert.pem and key.pem into `folder`; throws std::runtime_error on an OpenSSL failure.
TestCertificate MakeTestCertificate(const std::filesystem::path& folder);

}  // namespace testsupport
