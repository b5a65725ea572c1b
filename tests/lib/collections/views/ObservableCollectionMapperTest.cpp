/*
 * Checks a mapper that holds one made target for each source item and repeats the source's changes
 * as announcements of its own. A table of changes is run, each against a new source and mapper,
 * and three results are compared: the targets left, the announcements recorded, and the targets
 * handed to the remove action. The other test covers the arguments the constructor refuses and a
 * mapper destroyed before its source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/collections/views/AnnouncementRecorder.h"
#include "lib/collections/views/ObservableCollectionMapper.h"
#include "runtime/collections/List.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Collections::ObservableCollectionMapper;
using viewtest::BlockList;
using viewtest::Recorder;

class ObservableCollectionMapperTest : public testsupport::WorldTest {};

TEST_F(ObservableCollectionMapperTest, MapperReplaysEverySourceChange) {
  // The announced texts use Recorder's format; dropped lists the targets in the order the remove
  // action received them.
  struct Case {
    const char* name;
    std::function<void(BlockList&)> change;
    std::vector<std::string> targets, announced, dropped;
  };
  // A block reaches the mapper as one event but leaves it as one announcement per item. Insertions
  // run forwards (1, then 2) and removals backwards (2, then 1), so each position is right at the
  // moment it is announced. Moves drop nothing, while a replacement drops the old target.
  const std::vector<Case> cases = {
      {"insert block", [](BlockList& s) { s.InsertRange(1, {7, 8}); },
       {"t0", "t7", "t8", "t1", "t2", "t3"}, {"Add@1:t7", "Add@2:t8"}, {}},
      {"remove block", [](BlockList& s) { s.RemoveRange(1, 2); },
       {"t0", "t3"}, {"Remove@2:t2", "Remove@1:t1"}, {"t2", "t1"}},
      {"move down", [](BlockList& s) { s.Move(3, 0); }, {"t3", "t0", "t1", "t2"}, {"Move@3>0"}, {}},
      {"move up", [](BlockList& s) { s.Move(0, 3); }, {"t1", "t2", "t3", "t0"}, {"Move@0>3"}, {}},
      {"replace", [](BlockList& s) { s.Set(2, 9); }, {"t0", "t1", "t9", "t3"}, {"Replace@2:t9"}, {"t2"}},
      {"clear", [](BlockList& s) { s.Clear(); }, {}, {"Reset"}, {"t0", "t1", "t2", "t3"}},
  };
  for (const Case& c : cases) {
    BlockList source{0, 1, 2, 3};
    int made = 0;
    std::vector<std::string> dropped;
    ObservableCollectionMapper<int, std::string> mapper(
        &source, [&](const int& v) { ++made; return "t" + std::to_string(v); },
        [&](const std::string& t) { dropped.push_back(t); });
    // Targets are made during construction, one for each of the four items, before anyone can
    // subscribe.
    EXPECT_EQ(made, 4);
    Recorder<std::string> recorder{{}, [](const std::string& s) { return s; }};
    auto sub = mapper.CollectionChanged().Subscribe([&](const void*, const auto& e) { recorder(e); });
    c.change(source);
    std::vector<std::string> targets;
    for (int i = 0; i < mapper.Count(); ++i) targets.push_back(mapper[i]);
    // The case name is appended because all cases share these checks.
    EXPECT_EQ(targets, c.targets) << c.name;
    EXPECT_EQ(recorder.log, c.announced) << c.name;
    EXPECT_EQ(dropped, c.dropped) << c.name;
  }
}

TEST_F(ObservableCollectionMapperTest, MapperRefusesMissingArgumentsAndSilentSources) {
  sys::ObservableCollection<int> source{1};
  auto factory = [](const int& v) { return v * 10; };
  // Runs a construction and reports which argument was refused: the parameter's name, or the
  // message when the exception names none. The base type is caught so that null-argument errors
  // arrive here too.
  auto param = [](auto&& make) -> std::string {
    try {
      make();
    } catch (const sys::ArgumentException& e) {
      return e.ParamName().empty() ? e.BaseMessage() : e.ParamName();
    }
    return "no error";
  };
  sys::List<int> silent{1};
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(nullptr, factory); }), "source");
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&source, nullptr); }), "newItemFactory");
  // Leaving the remove action out is allowed, as the other calls here do, but passing null for it
  // is not.
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&source, factory, nullptr); }), "removeAction");
  // A plain List announces nothing the mapper could follow, and the error carries a message with
  // no parameter name.
  EXPECT_EQ(param([&] { ObservableCollectionMapper<int, int>(&silent, factory); }),
            "The source needs to implement the INotifyCollectionChanged interface.");
  // A mapper gone before its source is no longer called.
  { ObservableCollectionMapper<int, int> brief(&source, factory); }
  EXPECT_NO_THROW(source.Add(2));
}

}  // namespace
