/*
 * Checks the static FirebaseCore interface without a server: the stored base URL and project id,
 * the account and token caches, and how login calls reach the provider and the callback. It also
 * covers the account record and the error types. State is set through static calls, so tests fill
 * the caches first and then look at what a call left behind. The receiver is not created by the
 * fixture; tests that need it call MonoFirebase::Init themselves, and one relies on its absence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/core/FirebaseAccountInfo.h"
#include "backend/core/FirebaseCore.h"
#include "backend/core/FirebaseExceptions.h"
#include "backend/core/FirebaseSettings.h"
#include "backend/core/IFakeFirebase.h"
#include "backend/core/MonoFirebase.h"
#include "backend/core/RecordingCallback.h"
#include "runtime/core/NotSupportedException.h"
#include "support/WorldTest.h"

namespace {

using FirebaseExt::FirebaseAccount;
using FirebaseExt::FirebaseAccountInfo;
using FirebaseExt::FirebaseCore;

class FirebaseCoreTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    FirebaseExt::FirebaseSettings s;
    s.testAccountUid = "uid-7";
    s.testAccountDisplayName = "Seven";
    FirebaseExt::FirebaseSettings::Override(s);
  }
  // Reading the account through the cache is what fills that cache, while the token is stored
  // directly. Both must hold something beforehand, or a later CachesEmpty() would prove nothing.
  static void FillCaches() {
    FirebaseCore::CurrentAccountUseCache();
    FirebaseCore::SetCurrentIdTokenCache("a.b.c");
  }
  // True only when both caches are empty; one remaining value makes it false.
  static bool CachesEmpty() { return !FirebaseCore::CurrentAccountInfoCache() && !FirebaseCore::CurrentIdTokenCache(); }
};

TEST_F(FirebaseCoreTest, BaseUrlDropsExactlyOneTrailingSlash) {
  const struct {
    const char* given;
    const char* stored;
  } rows[] = {
      {"https://h/api", "https://h/api"},
      {"https://h/api/", "https://h/api"},
      {"https://h/api//", "https://h/api/"},
      {"/", ""},
  };
  for (const auto& r : rows) {
    FirebaseCore::SetBaseUrlForApi(std::string(r.given));
    EXPECT_EQ(FirebaseCore::BaseUrlForApi(), r.stored) << r.given;
  }
}

TEST_F(FirebaseCoreTest, EmptyOrAbsentBaseUrlIsRefusedAndTheOldOneKept) {
  // Until a base URL is set, the one from the settings is reported.
  EXPECT_EQ(FirebaseCore::BaseUrlForApi(), FirebaseExt::FirebaseSettings::Current().baseUrl);
  FirebaseCore::SetBaseUrlForApi(std::string("https://kept"));
  EXPECT_THROW(FirebaseCore::SetBaseUrlForApi(std::string()), std::invalid_argument);
  EXPECT_THROW(FirebaseCore::SetBaseUrlForApi(std::nullopt), std::invalid_argument);
  // A refused value must throw before anything is stored, so the earlier URL survives both
  // failures.
  EXPECT_EQ(FirebaseCore::BaseUrlForApi(), "https://kept");
}

TEST_F(FirebaseCoreTest, LoginWithoutReceiverFailsNotInitAfterEmptyingTheCaches) {
  FillCaches();
  // Caught by hand because the message is checked as well as the type.
  try {
    FirebaseCore::Login(FirebaseAccount::Google);
    FAIL() << "no error";
  } catch (const sys::NotSupportedException& e) {
    EXPECT_STREQ(e.what(), "Not Init.");
  }
  // The caches are emptied even though the login itself threw, so a failed login leaves no earlier
  // account or token behind.
  EXPECT_TRUE(CachesEmpty());
  EXPECT_THROW(FirebaseCore::CurrentMono(), sys::NotSupportedException);
}

TEST_F(FirebaseCoreTest, DefaultLoginReportsNotImplBeforeReturningAndOnlyThat) {
  FirebaseExt::MonoFirebase::Init();
  auto callback = std::make_shared<backendtest::RecordingCallback>();
  FirebaseCore::SetCallback(callback);
  FillCaches();
  FirebaseCore::Login(FirebaseAccount::Apple);
  // Checked straight after Login with no frame stepped, so the report has to arrive during the
  // call. Comparing the whole list also rules out a second report.
  EXPECT_EQ(callback->calls, std::vector<std::string>{"LoginFailed Not Impl."});
  EXPECT_TRUE(CachesEmpty());
}

TEST_F(FirebaseCoreTest, DefaultProviderWithoutCallbackOnlyEmptiesTheCaches) {
  FirebaseExt::MonoFirebase::Init();
  FillCaches();
  FirebaseCore::Login(FirebaseAccount::Google);
  EXPECT_TRUE(CachesEmpty());
  FillCaches();
  FirebaseCore::Logout();
  EXPECT_TRUE(CachesEmpty());
  FillCaches();
  FirebaseCore::RefreshIdToken();
  // Unlike Login and Logout, a refresh leaves the stored token alone.
  EXPECT_EQ(FirebaseCore::CurrentIdTokenCache(), "a.b.c");
  EXPECT_EQ(FirebaseCore::RequestFirebaseMessageToken(), std::nullopt);
}

TEST_F(FirebaseCoreTest, ANullProviderIsAnErrorAtUse) {
  // Setting a null provider is accepted without an error; the calls that need the provider are the
  // ones that throw.
  FirebaseCore::SetFake(nullptr);
  FillCaches();
  EXPECT_THROW(FirebaseCore::Login(FirebaseAccount::Google), std::logic_error);
  // Login clears the caches before it reaches the provider, so they are empty despite the error.
  EXPECT_TRUE(CachesEmpty());
  EXPECT_THROW(FirebaseCore::RefreshIdToken(), std::logic_error);
  EXPECT_THROW(FirebaseCore::RequestFirebaseMessageToken(), std::logic_error);
}

TEST_F(FirebaseCoreTest, ACallbackHandedOverAsTheOnlyReferenceStillHearsTheResults) {
  FirebaseExt::MonoFirebase::Init();
  auto callback = std::make_shared<backendtest::RecordingCallback>();
  std::weak_ptr<backendtest::RecordingCallback> watch = callback;
  // After the move the test keeps only a weak reference, so the callback lives on only if
  // FirebaseCore owns it.
  FirebaseCore::SetCallback(std::move(callback));
  FirebaseCore::Login(FirebaseAccount::Apple);
  // Stops the test here on failure, since the next line dereferences the locked pointer.
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(watch.lock()->calls, std::vector<std::string>{"LoginFailed Not Impl."});
  // Replaced by none, it is let go and nothing is called.
  FirebaseCore::SetCallback(nullptr);
  EXPECT_TRUE(watch.expired());
  EXPECT_NO_THROW(FirebaseCore::Login(FirebaseAccount::Google));
}

TEST_F(FirebaseCoreTest, CurrentAccountIsANewEqualRecordOfTheTestAccount) {
  auto a = FirebaseCore::CurrentAccount();
  auto b = FirebaseCore::CurrentAccount();
  ASSERT_TRUE(a && b);
  // Different objects with equal contents: each read builds its own record, whereas the cached
  // read further down returns the same object twice.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(a->Uid, "uid-7");
  EXPECT_EQ(a->DisplayName, "Seven");
  // The provider id is present but empty, while the email is absent; the two states are kept
  // apart.
  EXPECT_EQ(a->ProviderId, "");
  EXPECT_EQ(a->Email, std::nullopt);
  EXPECT_EQ(a->AccountType(), FirebaseAccount::Unknown);
  EXPECT_EQ(a->ToString(), "Uid: uid-7, DisplayName: Seven, ProviderId: , PhotoUrl: ");
  // The cache is filled once and then kept; Logout empties it.
  auto cached = FirebaseCore::CurrentAccountUseCache();
  EXPECT_EQ(FirebaseCore::CurrentAccountUseCache().get(), cached.get());
}

// Matching is case-sensitive and covers only the Google and Facebook ids. "apple.com" gives
// Unknown although FirebaseAccount has an Apple value, and an absent id is treated like an empty
// one.
TEST_F(FirebaseCoreTest, AccountTypeComparesProviderIdsExactly) {
  const struct {
    std::optional<std::string> provider;
    FirebaseAccount type;
  } rows[] = {
      {"google.com", FirebaseAccount::Google}, {"facebook.com", FirebaseAccount::Facebook},
      {"apple.com", FirebaseAccount::Unknown}, {"Google.com", FirebaseAccount::Unknown},
      {"FACEBOOK.COM", FirebaseAccount::Unknown}, {"", FirebaseAccount::Unknown},
      {std::nullopt, FirebaseAccount::Unknown},
  };
  for (const auto& r : rows) {
    FirebaseAccountInfo info("u", "n", r.provider, std::nullopt);
    EXPECT_EQ(info.AccountType(), r.type) << r.provider.value_or("(absent)");
  }
}

TEST_F(FirebaseCoreTest, ErrorTypesCarryTheirMessages) {
  FirebaseExt::NetworkException network(404, "HTTP/1.1 404 Not Found", "x");
  // The text joins the second and third arguments, while the status code is available only through
  // ResponseCode.
  EXPECT_STREQ(network.what(), "Origin: HTTP/1.1 404 Not Found, Response: x.");
  EXPECT_EQ(network.ResponseCode, 404);
  EXPECT_EQ(network.ResponseMessage, "x");
  EXPECT_STREQ(FirebaseExt::NotLoginException().what(), "User not login.");
  EXPECT_STREQ(FirebaseExt::NullTokenException().what(), "Require user id token failed.");
  auto inner = std::make_exception_ptr(std::runtime_error("cause"));
  FirebaseExt::JsonException json("bad", inner);
  // Exception pointers compare equal only when they refer to the same exception object, so the
  // cause is passed on rather than rebuilt.
  EXPECT_EQ(json.InnerException(), inner);
  // Both fixed-message errors are request-state errors.
  EXPECT_THROW(throw FirebaseExt::NullTokenException(), FirebaseExt::RequestStateException);
  // The body of an answer can be read back as a record.
  FirebaseExt::NetworkException withJson(500, "e", R"({"uid":"u1","displayName":"D"})");
  // The JSON key "displayName" fills the field DisplayName; the fields missing from this body do
  // not make the conversion fail.
  EXPECT_EQ(withJson.CovertResponse<FirebaseAccountInfo>().DisplayName, "D");
}

TEST_F(FirebaseCoreTest, ProjectIdStartsFixedAndIsStoredUnchanged) {
  EXPECT_EQ(FirebaseCore::ProjectId(), "project-id");
  FirebaseCore::SetProjectId("other/");
  // The trailing slash stays, unlike in the base URL.
  EXPECT_EQ(FirebaseCore::ProjectId(), "other/");
  // A null pointer becomes an absent value rather than an empty string.
  EXPECT_EQ(FirebaseCore::PtrToString(nullptr), std::nullopt);
  // The two escaped bytes are one UTF-8 character and must come through unchanged.
  EXPECT_EQ(FirebaseCore::PtrToString("t\xC3\xA9"), "t\xC3\xA9");
}

}  // namespace
