// Inspector tables: fields set by name run the edited-field hook; buttons and context-menu labels run the named
// messages they stand for; unknown names and unfitting text are refused without a change.
#include "engine/core/Inspector.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

class Tweakable : public Behaviour {
    ENGINE_COMPONENT(Tweakable)
public:
    float range = 30;
    bool copyCol = false;
    std::string title;
    Vector3 offset;
    // Counters for the edited-field hook and for the two messages, so the tests can see how often
    // each ran.
    int validated = 0, built = 0, posed = 0;

    void OnValidate() override { ++validated; }
    void Build() { ++built; }
    void Pose() { ++posed; }

    // The inspector table refers to messages by name, so the names used by the button and the
    // context menu below are registered here with their methods.
    static void DeclareMessages(MessageTable& m) {
        m.Add("Build", &Tweakable::Build);
        m.Add("Pose", &Tweakable::Pose);
    }
    static void DeclareInspector(InspectorTable& t) {
        t.Field("range", &Tweakable::range);
        t.Field("copyCol", &Tweakable::copyCol);
        t.Field("title", &Tweakable::title);
        t.Field("offset", &Tweakable::offset);
        // The button is looked up by the field it belongs to, "title", and runs the message
        // "Build".
        t.Button("title", InspectorButtonAttribute("Build"));
        t.Separator("copyCol", SeparatorAttribute("What to copy"));
        t.ShowOnly("offset");
        // The label shown comes first, then the message it runs.
        t.ContextMenu("Match Pose", "Pose");
    }
};

}  // namespace

// Stands at global scope, so the unnamed namespace is closed before it and reopened after it. The
// class can still be named here, as members of an unnamed namespace are visible in the enclosing
// scope.
ENGINE_INSPECTOR(Tweakable)

namespace {

class InspectorTest : public TestWorld {};

TEST_F(InspectorTest, SettingAFieldByNameRunsTheEditedFieldHook) {
    auto* t = CreateWith<Tweakable>("t");
    struct Case {
        const char* field;
        const char* text;
    };
    for (const Case& c : {Case{"range", "12.5"}, Case{"copyCol", "true"}, Case{"title", "Ab c"},
                          Case{"offset", R"({"x":5,"y":0,"z":1})"}})
        Inspector::SetField(*t, c.field, c.text);
    EXPECT_FLOAT_EQ(t->range, 12.5f);
    EXPECT_TRUE(t->copyCol);
    EXPECT_EQ(t->title, "Ab c");
    EXPECT_EQ(t->offset, Vector3(5, 0, 1));
    // One hook call for each of the four fields set above.
    EXPECT_EQ(t->validated, 4);
    // Reading gives text in the form that SetField accepts.
    EXPECT_EQ(Inspector::Of(*t).FindField("range")->get(*t), "12.5");
}

TEST_F(InspectorTest, AnUnknownFieldOrTextThatDoesNotFitIsRefusedAndChangesNothing) {
    auto* t = CreateWith<Tweakable>("t");
    try {
        Inspector::SetField(*t, "rnage", "1");
        FAIL() << "no error";
    } catch (const Error& e) {
        // The error has to quote the name that was not found.
        EXPECT_NE(std::string(e.what()).find("\"rnage\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(Inspector::SetField(*t, "range", "fast"), JsonError);
    // A valid JSON number is still refused for a bool, with the same error type as text that is no
    // JSON at all.
    EXPECT_THROW(Inspector::SetField(*t, "copyCol", "2.5"), JsonError);
    EXPECT_FLOAT_EQ(t->range, 30);
    EXPECT_FALSE(t->copyCol);
    // The hook must not run for a refused edit.
    EXPECT_EQ(t->validated, 0);
}

TEST_F(InspectorTest, ButtonsAndContextMenuLabelsRunTheirMessages) {
    auto* t = CreateWith<Tweakable>("t");
    const InspectorTable& table = Inspector::Of(*t);
    ASSERT_NE(table.FindButton("title"), nullptr);
    // The attribute was given only a message name, so this is the default width.
    EXPECT_FLOAT_EQ(table.FindButton("title")->button.ButtonWidth, 150.0f);
    EXPECT_EQ(table.separators().at(0).separator.title, "What to copy");
    EXPECT_EQ(SeparatorAttribute().title, "");
    EXPECT_EQ(table.showOnly(), std::vector<std::string>{"offset"});

    EXPECT_TRUE(Inspector::PressButton(*t, "title"));
    EXPECT_TRUE(Inspector::RunContextMenu(*t, "Match Pose"));
    // The field exists but has no button, which is reported as false and not as an error.
    EXPECT_FALSE(Inspector::PressButton(*t, "range"));
    // Labels are compared with case: "Match pose" is not "Match Pose".
    EXPECT_FALSE(Inspector::RunContextMenu(*t, "Match pose"));
    EXPECT_EQ(t->built, 1);
    EXPECT_EQ(t->posed, 1);
    // A class without a table has an empty one.
    auto* plain = CreateWith<Behaviour>("plain");
    EXPECT_TRUE(Inspector::Of(*plain).fields().empty());
}

}  // namespace
