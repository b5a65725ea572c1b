#pragma once
// Declared with the test support, so that the engine's tests can make a certificate too; built
// from TestCertificate.cpp beside this header.
#include "support/TestCertificate.h"
