// The Physical layout: the flux step by scripted draws, the emotion and
// capacity sliders, the flux switch, and what each display style draws.

#include <gtest/gtest.h>

#include <set>

#include "core/agent.hpp"
#include "ui/app_fixture.hpp"
#include "ui/environment/emotions_model.hpp"
#include "ui/environment/environment_window.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
using namespace environment;
using namespace environment::physical;
using Lines = std::vector<std::string>;

Value L(std::initializer_list<Value> items) { return Value::list(items); }

struct Levels {
  Value happy, sad, anger, fear, stress;
};
// Each emotion is stored as {level, previous level}. The previous level starts at 0 here, so for a
// nonzero start a step that failed to write it would be noticed.
void setLevels(Agent& a, const Levels& l) {
  a.happy = L({l.happy, 0});
  a.sad = L({l.sad, 0});
  a.anger = L({l.anger, 0});
  a.fear = L({l.fear, 0});
  a.stress = L({l.stress, 0});
}

// A step makes two draws: the first picks the emotion by code, the second decides whether it rises
// or falls. Happy has its threshold at 59/60 and the other four at 60/61, with the directions
// swapped. Rising needs a level below 100 and falling a level above 1, so a level outside that
// range can only move back towards it.
TEST(EmotionalFluxStep, ThresholdsBoundsAndPreviousLevels) {
  struct Case {
    Levels start;
    int code, chance;
    Levels expected;
  };
  const Levels mid{50, 50, 50, 50, 50};
  const Case cases[] = {
      {mid, 1, 59, {51, 50, 50, 50, 50}},             // Happy rises up to 59
      {mid, 1, 60, {49, 50, 50, 50, 50}},             // and falls from 60
      {mid, 5, 60, {50, 50, 49, 50, 50}},             // code 5 is Anger; the others fall up to 60
      {mid, 5, 61, {50, 50, 51, 50, 50}},             // and rise from 61
      {mid, 2, 1, {50, 49, 50, 50, 50}},              // 2 Sad
      {mid, 3, 100, {50, 50, 50, 50, 51}},            // 3 Stress
      {mid, 4, 61, {50, 50, 50, 51, 50}},             // 4 Fear
      {{100, 1, 1, 1, 1}, 1, 1, {100, 1, 1, 1, 1}},   // Happy at 100 cannot rise
      {{1, 1, 1, 1, 1}, 1, 60, {1, 1, 1, 1, 1}},      // nor fall at 1
      {{1, 1, 1, 1, 1}, 2, 60, {1, 1, 1, 1, 1}},      // Sad at 1 with 60: stays
      {{1, 1, 1, 1, 1}, 2, 61, {1, 2, 1, 1, 1}},      // with 61: 2
      {{150, 1, 1, 1, 1}, 1, 59, {150, 1, 1, 1, 1}},  // above 100: only falls
      {{150, 1, 1, 1, 1}, 1, 60, {149, 1, 1, 1, 1}},
      {{1, 0, 1, 1, 1}, 2, 1, {1, 0, 1, 1, 1}},  // below 1: only rises
      {{1, 0, 1, 1, 1}, 2, 100, {1, 1, 1, 1, 1}},
      {{50.5, 1, 1, 1, 1}, 1, 1, {51.5, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " chance " + std::to_string(c.chance));
    Agent a;
    setLevels(a, c.start);
    // The draws are handed out in this order, code first and chance second, so swapping them would
    // pick another emotion.
    SequenceRandom random({c.code, c.chance});
    emotionalFluxStep(a, random);
    // Both draws are made even when the level cannot move, so the number of draws used up does not
    // depend on the levels.
    EXPECT_EQ(random.requests, (std::vector<std::int64_t>{5, 100}));
    // Every previous level is the level before the step, moved or not.
    EXPECT_EQ(a.happy, L({c.expected.happy, c.start.happy}));
    EXPECT_EQ(a.sad, L({c.expected.sad, c.start.sad}));
    EXPECT_EQ(a.anger, L({c.expected.anger, c.start.anger}));
    EXPECT_EQ(a.fear, L({c.expected.fear, c.start.fear}));
    EXPECT_EQ(a.stress, L({c.expected.stress, c.start.stress}));
  }
}

// Red takes the low byte, green the next and blue the third. Sums above 255 are not cut off: red
// 315 is 256 + 59, so 59 stays in the red byte and 1 is carried into green.
TEST(EmotionColour, PackedWithoutClamping) {
  Agent a;
  std::int64_t start = emotionColour(a);  // red 315 carries into green
  EXPECT_EQ(start & 0xFF, 59);
  EXPECT_EQ((start >> 8) & 0xFF, 255);
  EXPECT_EQ((start >> 16) & 0xFF, 56);
  setLevels(a, {50, 50, 50, 50, 50});
  std::int64_t mid = emotionColour(a);
  EXPECT_EQ(mid & 0xFF, 59);
  EXPECT_EQ((mid >> 8) & 0xFF, 155);
  EXPECT_EQ((mid >> 16) & 0xFF, 154);
  // The left end is the new agent's own emotion colour, the same 59, 255, 56 as read byte by byte
  // above.
  Gradient g = emotionGradient(Agent{}, 128);
  EXPECT_EQ(g.leftColour, packRgb(59, 255, 56));
  EXPECT_EQ(g.rightColour, packRgb(128, 0, 0));
}

TEST(EmotionDots, StayInTheirAreasAndMirror) {
  Agent a;
  // The checks below are about ranges and symmetry, which have to hold for whatever dots this seed
  // gives.
  SystemRandom random(7);
  std::vector<Pixel> blend = blendPixels(a, random);
  // 200 draws of two pixels each, a dot followed by its mirror image, which is why the loop goes
  // in steps of two.
  ASSERT_EQ(blend.size(), 400u);
  EXPECT_EQ(blend[0].colour, emotionColour(a)) << "the first pixel of draw 1";
  for (std::size_t i = 0; i < blend.size(); i += 2) {
    const Pixel &p = blend[i], &q = blend[i + 1];
    EXPECT_TRUE(p.x >= 29 && p.x <= 228 && p.y >= 115 && p.y <= 209) << p.x << "," << p.y;
    // Only the first dot of a pair is tested against the area, because the sums settle the second:
    // x 29 mirrors to 257 - 29 = 228, and y 115 to 324 - 115 = 209.
    EXPECT_EQ(p.x + q.x, 257) << "point-symmetric about (128.5, 162)";
    EXPECT_EQ(p.y + q.y, 324);
  }
  std::vector<Pixel> tri = triBlendPixels(a, random);
  // 120 draws of three pixels, one for each band. Each band is 50 pixels wide, and the outer two
  // mirror each other about x 133.5.
  ASSERT_EQ(tri.size(), 360u);
  const std::pair<int, int> bands[] = {{54, 103}, {109, 158}, {164, 213}};
  for (std::size_t i = 0; i < tri.size(); ++i) {
    const Pixel& p = tri[i];
    // Per draw: the left band, the middle band, the mirrored right band.
    auto [low, high] = bands[i % 3];
    EXPECT_TRUE(p.x >= low && p.x <= high && p.y >= 115 && p.y <= 209) << i << ": " << p.x << "," << p.y;
  }
}

// The fixture opens the environment window on its Physical layout. Time is not waited for: a test
// runs the flux cycle itself, with draws it has pushed where the outcome matters, and then reads
// levels, sliders or pixels.
struct Physical : ::testing::Test {
  StartedApp s;
  EnvironmentWindow* env = nullptr;
  Agent& agent() { return s.app->workbench.agent; }
  Id c(int key) { return env->control(Layout::Physical, key); }
  Id window() { return env->window; }
  void SetUp() override {
    s.start();
    env = findEnvironmentWindow(*s.app);
    ASSERT_NE(env, nullptr);
    toolkit::openWindow(env->window);
    // The call is a toggle: made once it shows the layout, and made again, as a later test does,
    // it leaves none shown.
    ASSERT_TRUE(s.app->call("togshowPhysical"));
    s.clearLog();
    s.prompter.clear();
  }
  // The item's place in the list is the style number, and the check confirms that the choice
  // reached the window's state.
  void chooseStyle(int style) {
    td::selectItem(c(DisplayStyle), style);
    ASSERT_EQ(env->emotionDisplayStyle, style);
  }
  void cycle() { s.app->runTickSlot("emotionalFluxCycle"); }
  // Samples a point left of the areas the displays draw in, the leftmost of which starts at x 29.
  // A display drawn over this point would upset each count taken against it.
  std::int64_t background() { return td::pixelAt(window(), 5, 150); }
  int drawnIn(toolkit::Rect area) { return td::countPixelsUnlike(window(), area, background()); }
};

TEST_F(Physical, EmotionSlidersSetTheLevels) {
  struct Case {
    int slider;
    std::string_view handler, log;
    // A pointer to member lets one loop check all five emotions against their own field of the
    // agent.
    Value Agent::*pair;
  };
  const Case cases[] = {{HappySlider, "ChangeHappy", "Change Happy\n", &Agent::happy},
                        {SadSlider, "ChangeSad", "Change Sad\n", &Agent::sad},
                        {AngerSlider, "ChangeAnger", "Change Anger\n", &Agent::anger},
                        {FearSlider, "ChangeFear", "Change Fear\n", &Agent::fear},
                        {StressSlider, "ChangeStress", "Change Stress\n", &Agent::stress}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.handler);
    Value before = (agent().*k.pair)[0];
    s.clearLog();
    toolkit::setScrollPosition(c(k.slider), 30);
    ASSERT_TRUE(s.app->call(k.handler));
    // The handler moves the old level into the second place before storing the slider's position,
    // so 30 and then 40 leave {40, 30}.
    EXPECT_EQ(agent().*k.pair, L({30, before}));
    toolkit::setScrollPosition(c(k.slider), 40);
    ASSERT_TRUE(s.app->call(k.handler));
    EXPECT_EQ(agent().*k.pair, L({40, 30}));
    EXPECT_EQ(s.actions(), (Lines{std::string(k.log), std::string(k.log)}));
  }
  // Through a real click on the Happy slider.
  agent().happy = L({100, 100});
  td::click(c(HappySlider));
  EXPECT_EQ(agent().happy[1], Value(100));
  // Where the click lands depends on the slider's size, so the expected level is read back from
  // the slider.
  EXPECT_EQ(agent().happy[0], Value(toolkit::getScrollPosition(c(HappySlider))));
}

TEST_F(Physical, CapacitySlidersLogEveryMouseEvent) {
  EXPECT_EQ(td::shownText(c(LongTermPercent)), "7%");
  EXPECT_EQ(toolkit::getScrollPosition(c(LongTerm)), 7);
  toolkit::setScrollPosition(c(LongTerm), 40);
  // The mouse events carry the position set just before into the table, and each writes its log
  // line even when the value is the same as last time.
  td::mouse(c(LongTerm), toolkit::kMouseMove, 3, 3);
  td::mouse(c(LongTerm), toolkit::kMouseMove, 4, 3);
  EXPECT_EQ(s.actions(), (Lines{"Change Long-Term Memory\n", "Change Long-Term Memory\n"}))
      << "one line per mouse event, the position unchanged";
  EXPECT_EQ(agent()[TableId::LongTermMemory][0], Value(40));
  EXPECT_EQ(toolkit::getText(c(LongTermPercent)), "40%");
  toolkit::setScrollPosition(c(ShortTerm), 100);
  td::mouse(c(ShortTerm), toolkit::kMouseMove, 3, 3);
  EXPECT_EQ(agent()[TableId::ShortTermMemory][0], Value(100));
  EXPECT_EQ(toolkit::getText(c(ShortTermPercent)), "100%");
  // A statement's change reaches the sliders through their refresh.
  agent()[TableId::ShortTermMemory].set(0, Value(12));
  // This is the opposite direction: the table was changed first, and the renderer brings the
  // slider and its percentage into line.
  s.app->runRenderer("memorySliders");
  EXPECT_EQ(toolkit::getScrollPosition(c(ShortTerm)), 12);
  EXPECT_EQ(toolkit::getText(c(ShortTermPercent)), "12%");
}

TEST_F(Physical, FluxSwitchAndCycle) {
  // A reference to the live flag, so it follows the button's clicks and can also be set directly,
  // as a statement would.
  bool& on = s.app->workbench.runtime.emotionalFluxOn;
  ASSERT_TRUE(on);
  td::click(c(Flux));
  EXPECT_FALSE(on);
  EXPECT_EQ(toolkit::getText(c(Flux)), "Enable Emotional Flu&x");
  td::click(c(Flux));
  EXPECT_TRUE(on);
  EXPECT_EQ(toolkit::getText(c(Flux)), "Disable Emotional Flu&x");
  EXPECT_EQ(s.actions(), (Lines{"Toggle Emotional Flux.\n", "Toggle Emotional Flux.\n"}));

  // A cycle logs and steps; with the switch off it only logs.
  s.clearLog();
  // Code 1 is Happy, and 70 is at or above 60, so Happy falls from 100 to 99.
  s.random.push(1);
  s.random.push(70);
  cycle();
  EXPECT_EQ(s.actions(), (Lines{"Emotional Flux. Cycle\n"}));
  EXPECT_EQ(agent().happy, L({99, 100}));
  on = false;
  cycle();
  // The previous level is still 100 as well. A step that ran without moving Happy would have made
  // the pair {99, 99}.
  EXPECT_EQ(agent().happy, L({99, 100}));
  // A statement flips the flag; the display refresh redraws the caption.
  s.app->runRenderer("emotionDisplay");
  EXPECT_EQ(toolkit::getText(c(Flux)), "Enable Emotional Flu&x");
}

TEST_F(Physical, EqualizerMovesOnlyTheSliderOfTheEmotionThatMoved) {
  // Level 50 is far from both bounds, so the scripted step is free to move it. The sliders are
  // refreshed before their positions are noted, so that only the cycle can account for a
  // difference.
  agent().anger = L({50, 50});
  s.app->runRenderer("emotionSliders");
  std::vector<int> before;
  for (int key : {HappySlider, SadSlider, AngerSlider, FearSlider, StressSlider}) {
    before.push_back(toolkit::getScrollPosition(c(key)));
  }
  s.random.push(5);   // Anger
  s.random.push(61);  // rises
  cycle();
  EXPECT_EQ(agent().anger, L({51, 50}));
  EXPECT_EQ(toolkit::getScrollPosition(c(AngerSlider)), 51);
  // Index 2 is Anger, the one that moved, and is left out.
  for (int i : {0, 1, 3, 4}) {
    EXPECT_EQ(toolkit::getScrollPosition(c(std::vector<int>{HappySlider, SadSlider, AngerSlider, FearSlider,
                                                            StressSlider}[static_cast<std::size_t>(i)])),
              before[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(agent().happy, L({100, 100})) << "the display changes no level";
}

TEST_F(Physical, BarGraphDrawsTheLevelsAndClearsShrunkBars) {
  // With the flux off a cycle still draws but changes no level, so the bar lengths below stay
  // known.
  s.app->workbench.runtime.emotionalFluxOn = false;
  chooseStyle(1);
  std::int64_t bg = background();
  cycle();
  // A bar starts at x 100 and is as many pixels long as its level: Happy at 100 covers x 100 to
  // 199.
  EXPECT_EQ(td::pixelAt(window(), 100, 110), packRgb(75, 60, 0));
  EXPECT_EQ(td::pixelAt(window(), 199, 124), packRgb(75, 60, 0)) << "a 100-long Happy bar";
  EXPECT_EQ(td::pixelAt(window(), 200, 110), bg);
  EXPECT_EQ(td::pixelAt(window(), 100, 130), packRgb(0, 0, 128));
  EXPECT_EQ(td::pixelAt(window(), 101, 130), bg) << "Sad at 1: one pixel long";
  EXPECT_EQ(td::pixelAt(window(), 100, 150), packRgb(128, 0, 0));
  EXPECT_EQ(td::pixelAt(window(), 100, 170), packRgb(255, 255, 0));
  EXPECT_EQ(td::pixelAt(window(), 100, 190), packRgb(0, 128, 0));
  // Mended: a bar that shrinks shows its new length.
  agent().happy = L({40, 100});
  cycle();
  // At level 40 the bar ends at x 139. The pixels from 140 on must return to the background, which
  // fails if the old bar is not erased first.
  EXPECT_EQ(td::pixelAt(window(), 139, 110), packRgb(75, 60, 0));
  EXPECT_EQ(td::pixelAt(window(), 140, 110), bg);
  EXPECT_EQ(td::pixelAt(window(), 199, 110), bg);
  // Another style clears the area before the next cycle draws.
  chooseStyle(2);
  EXPECT_EQ(drawnIn({100, 105, 101, 100}), 0);
}

TEST_F(Physical, GradiantEdgesAndDots) {
  s.app->workbench.runtime.emotionalFluxOn = false;
  chooseStyle(4);
  cycle();
  // The gradient runs from x 50 to 199, and its end colours are those of a new agent, whose levels
  // the stopped flux has left alone.
  EXPECT_EQ(td::pixelAt(window(), 50, 150), packRgb(59, 255, 56));
  EXPECT_EQ(td::pixelAt(window(), 199, 150), packRgb(128, 0, 0));
  EXPECT_EQ(td::pixelAt(window(), 49, 150), background());

  chooseStyle(2);
  EXPECT_EQ(drawnIn({0, 105, 258, 110}), 0) << "choosing a style erased the gradient";
  cycle();
  // The area is given as left, top, width and height, so this one spans x 29 to 228 and y 115 to
  // 209. Finding the same count in the larger area next proves that no dot lies outside.
  int blend = drawnIn({29, 115, 200, 95});
  EXPECT_GT(blend, 0);
  EXPECT_EQ(drawnIn({0, 105, 258, 110}), blend) << "dots only within x 29..228, y 115..209";
  chooseStyle(5);
  cycle();
  // The same comparison for the three bands taken together, x 54 to 213.
  int tri = drawnIn({54, 115, 160, 95});
  EXPECT_GT(tri, 0);
  EXPECT_EQ(drawnIn({0, 105, 258, 110}), tri);
}

TEST_F(Physical, NothingDrawnForNoStyleOrAnotherLayout) {
  // No style chosen: labels and sliders hidden, the cycle steps but draws nothing.
  toolkit::setIndex(c(DisplayStyle), 0);
  ASSERT_TRUE(s.app->call("ToggleEDisplay"));
  EXPECT_EQ(env->emotionDisplayStyle, 0);
  EXPECT_FALSE(toolkit::isVisible(c(HappyLabel)));
  EXPECT_FALSE(toolkit::isVisible(c(HappySlider)));
  cycle();
  EXPECT_EQ(drawnIn({30, 105, 200, 110}), 0);
  // Another layout: the bar graph draws nothing either.
  chooseStyle(1);
  ASSERT_TRUE(s.app->call("togshowPhysical"));  // none shown
  s.clearLog();
  s.random.push(1);
  s.random.push(70);
  // The bar graph is still the chosen style, so only the hidden layout keeps it from drawing. The
  // level moves all the same, by code 1 with chance 70, from 100 to 99.
  cycle();
  EXPECT_EQ(agent().happy[0], Value(99)) << "still steps";
  EXPECT_EQ(drawnIn({0, 20, 250, 200}), 0);
}

TEST_F(Physical, SelfAspectsAsksAndShowsTheAspectualPanel) {
  s.app->workbench.messages.messagesOn = 0;
  // The answer is queued before the click because the box is shown and answered while the click is
  // being handled.
  s.prompter.answerMessage(toolkit::kAnswerCancel);
  td::click(c(SelfAspects));
  ASSERT_EQ(s.prompter.messageCount(), 1u) << "shown whatever \"&Messages On\" says";
  EXPECT_EQ(s.prompter.lastMessage().title, "Defining Self Aspects");
  EXPECT_EQ(s.prompter.lastMessage().text.substr(0, 44), "To Define Aspects of the agent itself, open\n");
  EXPECT_NE(s.prompter.lastMessage().text.find("\"<Self>\".  Once the\n"), std::string::npos);
  // Cancel leaves no trace: nothing is logged and the logic window does not turn to the aspectual
  // panel.
  EXPECT_TRUE(s.actions().empty());
  EXPECT_NE(toolkit::getText(s.id(names::kLogicWindow)), "Aspectual Logic");
  // OK twice: the panel shows both times (not toggled off).
  for (int i = 0; i < 2; ++i) {
    s.prompter.answerMessage(toolkit::kAnswerOk);
    td::click(c(SelfAspects));
    // The second round starts with the panel already showing, where a plain toggle would have
    // hidden it.
    EXPECT_EQ(toolkit::getText(s.id(names::kLogicWindow)), "Aspectual Logic") << i;
  }
}

}  // namespace
}  // namespace quenlor::ui::testing
