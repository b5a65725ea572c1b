/*
 * Tests the bridge that lets C++ code call simulated Java classes and be called back by them.
 * SetUp registers a small Counter class built from lambdas; the tests reach it by name through
 * class and object handles and read typed results. Failures arrive as AndroidJavaException
 * carrying the Java error class. Proxies cover the way back, from a library thread into C++, and
 * the last test covers raw JNI calls with written signatures.
 */
#include <atomic>
#include <thread>

#include "platform/PlatformTest.h"
#include "platform/android/AndroidJNI.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaRegistry.h"
#include "platform/sim/SimRuntime.h"
#include "runtime/core/BoxRead.h"

namespace platform {
namespace {

class InteropTest : public platformtest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // A small class: statics, a constructor and instance members.
    auto counter = std::make_shared<JavaClassImpl>("com.example.Counter");
    counter->SetField("MAX", int32_t(99));
    // The argument is read as int32_t, and that makes it the declared type: a long passed here
    // counts as a signature mismatch.
    counter->Def("twice", [](const sys::Args& a) { return std::any(2 * sys::ArgAt<int32_t>(a, 0)); });
    counter->Def("greet", [](const sys::Args& a) { return std::any("hi " + sys::ArgAt<std::string>(a, 0)); });
    counter->Def("nothing", [](const sys::Args&) { return std::any(); });
    // Two to the power of 40 does not fit into 32 bits, so a result cut short on the way would be
    // noticed.
    counter->Def("big", [](const sys::Args&) { return std::any(int64_t(1) << 40); });
    counter->SetConstructor([](const sys::Args& a) {
      auto obj = JavaObjectImpl::Make("com.example.Counter");
      // The number lives in shared storage because the handler may be copied; every copy then adds
      // to the same value. Each constructed object gets a number of its own.
      auto value = std::make_shared<int32_t>(sys::ArgAt<int32_t>(a, 0));
      obj->Def("add", [value](const sys::Args& x) { return std::any(*value += sys::ArgAt<int32_t>(x, 0)); });
      // Held weakly, because the object owns this handler. A strong pointer would form a cycle,
      // and the object would never be freed.
      obj->Def("self", [obj = std::weak_ptr<JavaObjectImpl>(obj)](const sys::Args&) { return std::any(obj.lock()); });
      obj->SetField("label", std::string("counter"));
      return obj;
    });
    // Calls back a listener on a thread of its own, as the libraries do.
    counter->DefVoid("callMeLater", [](const sys::Args& a) {
      auto listener = sys::ArgAt<std::shared_ptr<AndroidJavaProxy>>(a, 0);
      // The thread takes its own shared pointer to the listener, since this handler may return
      // before the thread gets to run.
      SimRuntime::I().RunOnThread([listener] { listener->Invoke("onValue", sys::MakeArgs(int32_t(7), "seven")); });
    });
    // From here on the name can be looked up, so registration must come before any handle is made.
    JavaRegistry::I().Register(counter);
  }
};

TEST_F(InteropTest, UnknownNamesRaiseTheJavaErrors) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // The texts are compared in full. A missing class is named with dots, while method and field
  // errors give it in JNI form, such as Lcom/example/Counter;.
  std::vector<Case> cases = {
      {"class", [] { AndroidJavaClass("com.example.Missing"); },
       "java.lang.ClassNotFoundException: com.example.Missing"},
      {"object of unknown class", [] { AndroidJavaObject("com.example.Missing"); },
       "java.lang.ClassNotFoundException: com.example.Missing"},
      {"static method", [] { AndroidJavaClass("com.example.Counter").CallStatic("nope"); },
       "java.lang.NoSuchMethodError: no static method with name='nope' in class Lcom/example/Counter;"},
      {"instance method", [] { AndroidJavaObject("com.example.Counter", int32_t(1)).Call("nope"); },
       "java.lang.NoSuchMethodError: no non-static method with name='nope' in class Lcom/example/Counter;"},
      {"static field", [] { AndroidJavaClass("com.example.Counter").GetStatic<int32_t>("MIN"); },
       "java.lang.NoSuchFieldError: no static field \"MIN\" in class Lcom/example/Counter;"},
      {"instance field", [] { AndroidJavaObject("com.example.Counter", int32_t(1)).Get<std::string>("name"); },
       "java.lang.NoSuchFieldError: no field \"name\" in class Lcom/example/Counter;"},
      {"constructor", [] { AndroidJavaObject("android.os.SystemClock"); },
       "java.lang.NoSuchMethodError: no non-static method with name='<init>' in class Landroid/os/SystemClock;"},
  };
  for (auto& c : cases) {
    try {
      c.call();
      // Records the failure without throwing, so the remaining rows still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const AndroidJavaException& e) {
      EXPECT_EQ(e.what(), std::string(c.message)) << c.what;
    }
  }
}

TEST_F(InteropTest, CallsReadTypedResults) {
  AndroidJavaClass cls("com.example.Counter");
  EXPECT_EQ(cls.CallStatic<int32_t>("twice", int32_t(21)), 42);
  EXPECT_EQ(cls.CallStatic<std::string>("greet", "you"), "hi you");  // const char* travels as a string
  EXPECT_EQ(cls.CallStatic<std::string>("nothing"), "");             // a null string reads as ""
  // The same null result read as an object gives a null handle and raises nothing.
  EXPECT_TRUE(cls.CallStatic<AndroidJavaObject>("nothing").IsNull());
  EXPECT_EQ(cls.CallStatic<int64_t>("big"), int64_t(1) << 40);
  EXPECT_EQ(cls.GetStatic<int32_t>("MAX"), 99);

  AndroidJavaObject obj("com.example.Counter", int32_t(10));
  EXPECT_EQ(obj.Call<int32_t>("add", int32_t(5)), 15);
  EXPECT_EQ(obj.Call<int32_t>("add", int32_t(1)), 16);  // state lives in the Java object
  EXPECT_EQ(obj.Get<std::string>("label"), "counter");
  // A static field can also be read through an instance.
  EXPECT_EQ(obj.GetStatic<int32_t>("MAX"), 99);
  AndroidJavaObject same = obj.Call<AndroidJavaObject>("self");
  // Two handles obtained in different ways are equal when they refer to the same Java object.
  EXPECT_TRUE(same == obj);
  EXPECT_EQ(same.ClassName(), "com.example.Counter");
}

TEST_F(InteropTest, SignatureMismatchesAreNoSuchMethodErrors) {
  AndroidJavaClass cls("com.example.Counter");
  // A long where an int is declared, a missing argument, a result read as another type.
  EXPECT_THROW(cls.CallStatic<int32_t>("twice", int64_t(2)), AndroidJavaException);
  // A missing argument must raise and not be filled in with zero.
  EXPECT_THROW(cls.CallStatic<int32_t>("twice"), AndroidJavaException);
  try {
    // Here the call itself fits and only the result type is wrong: twice returns an int, not a
    // string. That too is reported as a missing method, because in JNI the return type is part of
    // the signature.
    cls.CallStatic<std::string>("twice", int32_t(1));
    ADD_FAILURE();
  } catch (const AndroidJavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.NoSuchMethodError");
  }
  // The long read as an int is a wrong read of a boxed argument, reported as every such read is.
  EXPECT_EQ(sys::TakeBoxFaults().size(), 1u);
}

TEST_F(InteropTest, NullObjectRaisesNullPointerException) {
  // A default-made handle refers to no object, so calling through it must raise the Java error and
  // not crash.
  AndroidJavaObject none;
  try {
    none.Call("add", int32_t(1));
    ADD_FAILURE();
  } catch (const AndroidJavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.NullPointerException");
  }
}

TEST_F(InteropTest, ScriptedFailureHitsOnlyTheNextCall) {
  auto cls = JavaRegistry::I().Require("com.example.Counter");
  // The failure is used up by one call: the same call throws first and returns 2 right after.
  cls->FailNext("twice", "java.lang.IllegalStateException: busy");
  EXPECT_THROW(AndroidJavaClass("com.example.Counter").CallStatic<int32_t>("twice", int32_t(1)), AndroidJavaException);
  EXPECT_EQ(AndroidJavaClass("com.example.Counter").CallStatic<int32_t>("twice", int32_t(1)), 2);
  // The failed call is counted as well.
  EXPECT_EQ(cls->CallCount("twice"), 2);
}

TEST_F(InteropTest, CallRecordsDoNotKeepObjectsAlive) {
  std::weak_ptr<JavaObjectImpl> weak;
  {
    AndroidJavaObject obj("com.example.Counter", int32_t(1));
    obj.Call<int32_t>("add", int32_t(1));
    obj.Impl()->DefVoid("keep", [](const sys::Args&) {});
    // If the record kept its arguments strongly, the object would now own itself and outlive its
    // last handle.
    obj.Call("keep", obj);  // the object records a call with itself
    auto calls = obj.Impl()->CallsOf("keep");
    ASSERT_EQ(calls.size(), 1u);
    // The record holds a weak pointer, which can still be locked while the object is alive.
    EXPECT_EQ(sys::ArgAt<std::weak_ptr<JavaObjectImpl>>(calls[0], 0).lock(), obj.Impl());
    weak = obj.Impl();
  }
  // The handle and the local copies are gone with the block, so any strong reference left inside
  // the object would show here.
  EXPECT_TRUE(weak.expired());
}

// Stores what a callback delivers and on which thread it ran. Of the fields only `value` is
// atomic, so read the text and the thread id after the library threads have been joined.
class ValueListener : public AndroidJavaProxy {
 public:
  ValueListener() : AndroidJavaProxy("com.example.ValueListener") {
    // The handler writes through `this`, so the listener has to outlive a callback that is still
    // under way.
    OnVoid("onValue", [this](const sys::Args& a) {
      value = sys::ArgAt<int32_t>(a, 0);
      text = sys::ArgAt<std::string>(a, 1);
      thread = std::this_thread::get_id();
    });
  }
  std::atomic<int32_t> value{0};
  std::string text;
  std::thread::id thread;
};

TEST_F(InteropTest, ProxyIsCalledBackFromALibraryThread) {
  // Passed by shared_ptr and by reference: the library receives the proxy itself either way.
  auto shared = std::make_shared<ValueListener>();
  ValueListener local;
  AndroidJavaClass cls("com.example.Counter");
  cls.CallStatic("callMeLater", shared);
  cls.CallStatic("callMeLater", local);
  // Joining makes the plain fields safe to read and ends the callback into `local` before that
  // object leaves scope.
  SimRuntime::I().JoinThreads();
  for (ValueListener* l : {shared.get(), &local}) {
    EXPECT_EQ(l->value, 7);
    EXPECT_EQ(l->text, "seven");
    // Proves that the callback really ran on another thread and not inside CallStatic.
    EXPECT_NE(l->thread, std::this_thread::get_id());
  }
}

TEST_F(InteropTest, ProxyWithoutHandlerRaises) {
  LambdaJavaProxy proxy("com.example.Other");
  // toString is answered without a handler and gives the interface name; other methods without one
  // raise.
  EXPECT_EQ(sys::Unbox<std::string>(proxy.Invoke("toString", {})), "com.example.Other");
  EXPECT_THROW(proxy.Invoke("onValue", {}), AndroidJavaException);
  // A library reports the handler's exception in the log and goes on.
  engine::LogCapture log;
  auto shared = std::make_shared<LambdaJavaProxy>("com.example.Other");
  // On this path the exception is caught and logged with interface and method name, and the caller
  // gets an empty result.
  EXPECT_FALSE(SimRuntime::CallProxy(shared, "onValue", {}).has_value());
  EXPECT_TRUE(log.Contains("com.example.Other.onValue threw"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using AndroidJNITest = platformtest::PlatformTest;

TEST_F(AndroidJNITest, RawCallsCheckTheSignature) {
  auto obj = JavaObjectImpl::Make("com.example.Tracker");
  std::vector<std::string> seen;
  // Keeps the second argument, the event name, which shows that the arguments arrive in order.
  obj->DefVoid("trackEvent", [&](const sys::Args& a) { seen.push_back(sys::ArgAt<std::string>(a, 1)); });
  AndroidJavaObject tracker(obj);
  // The signature declares three strings and no result. The id carries it, so each later call can
  // be checked against it.
  auto id = AndroidJNI::GetMethodID(tracker, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  AndroidJNI::CallVoidMethod(tracker, id, sys::MakeArgs("FIREBASE", "level_up", ""));
  EXPECT_EQ(seen, std::vector<std::string>{"level_up"});
  // An int in the place of the second string must be refused before the handler sees it; the call
  // below fails because two arguments are missing.
  EXPECT_THROW(AndroidJNI::CallVoidMethod(tracker, id, sys::MakeArgs("FIREBASE", int32_t(1), "")),
               AndroidJavaException);
  EXPECT_THROW(AndroidJNI::CallVoidMethod(tracker, id, sys::MakeArgs("FIREBASE")), AndroidJavaException);
  EXPECT_THROW(AndroidJNI::GetMethodID(tracker, "missing", "()V"), AndroidJavaException);
  // The class name lacks its closing semicolon, so the signature is malformed. That is a mistake
  // in the C++ caller and comes as std::invalid_argument, not as a Java exception.
  EXPECT_THROW(AndroidJNI::ParseSignature("x", "(Ljava/lang/String)V"), std::invalid_argument);
  EXPECT_EQ(AndroidJNI::ParseSignature("x", "([BIJ[Ljava/lang/String;)Z").parameters,
            (std::vector<char>{'b', 'I', 'J', '['}));
}

}  // namespace
}  // namespace platform
