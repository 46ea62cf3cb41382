#pragma once
// The Logic Window's seventeen panels as data: one control table per panel,
// in creation order, and an enum of control keys per panel whose values are
// the rows of its table. Handlers reach a control as
// LogicWindow::control(Panel, key).

#include <string_view>
#include <vector>

#include "ui/window_tables.hpp"

namespace quenlor::ui::logic {

// In the order the painter treats the panels.
enum class Panel {
  Direct,
  Conceptual,
  Associative,
  Fuzzy,
  Classifications,
  Actions,
  Comparative,
  Aspectual,
  Relational,
  Conversional,
  Quantum,
  Responsive,
  Abstract,
  Inductive,
  Personality,
  Planning,
  Omega,
};
inline constexpr int kPanelCount = 17;

struct PanelInfo {
  Panel panel;
  std::string_view caption;      // the window's caption while the panel shows
  std::string_view menuCaption;  // its check item in "&Logics"
  std::string_view toggle;       // the item's click handler
};

// The seventeen panels in painting order.
const std::vector<PanelInfo>& panelInfos();
const PanelInfo& panelInfo(Panel panel);
const std::vector<ControlRow>& panelControls(Panel panel);

namespace direct {
enum Key : int {
  // clang-format off
  WordA, Field1, Arrow1, List1, WordB, Hint1, WhenLabel, AndLabel,
  WordC, Field2, Arrow2, List2, WordD, Hint2,
  WordE, Field3, Arrow3, List3, WordF, Hint3,
  WordG, Field4, Arrow4, List4, WordH,
  WordI, Field5, Arrow5, List5, WordJ,
  AndOrLabel, WordK, Field6, Arrow6, List6, WordL,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace direct

namespace conceptual {
enum Key : int {
  // clang-format off
  VariantsLabel, Variants, Load, Remove, TitleLabel, TypeLabel, ParameterLabel,
  Title, Type, Parameter, Add, Clear, Count
  // clang-format on
};
}  // namespace conceptual

namespace associative {
enum Key : int {
  // clang-format off
  AssociationsLabel, RecursiveLabel, Associations, RecursiveWords, RemoveAssociation, RemoveRecursive,
  AssociateLabel, Word1, WithLabel, Word2, AddAssociation, RecursiveWord, RecursiveText, AddRecursive, Count
  // clang-format on
};
}  // namespace associative

namespace fuzzy {
enum Key : int {
  // clang-format off
  FieldsLabel, Fields, Units, New, Remove, NewUnitLabel, NewUnit, PositionLabel, BetweenLabel,
  Between1, AndLabel, Between2, OrLabel, PutFirst, PutLast, Send, Clear,
  NewFieldLabel, NewField, Create, Cancel, SameValueAs, SameValue, Count
  // clang-format on
};
}  // namespace fuzzy

namespace classifications {
enum Key : int {
  // clang-format off
  ClassesLabel, UnitsLabel, Classes, Units, NewClassLabel, NewClass, NewUnitLabel, NewUnit,
  Create, Clear, RemoveClass, RemoveUnit, Count
  // clang-format on
};
}  // namespace classifications

namespace actions {
enum Key : int {
  // clang-format off
  ListsLabel, Actions, Internal, NewAction, NameLabel, Name, Program, ProgramLabel, Browse,
  CommLabel, CommFile, BrowseComm, AddAction, CombinationsLabel, Combinations, Delete, Load, Run, Count
  // clang-format on
};
}  // namespace actions

namespace comparative {
enum Key : int {
  // clang-format off
  WordA, Field1, Arrow1, List1, WordB, AsThan1, WordC, WhenLabel,
  WordD, Field2, Arrow2, List2, WordE, AsThan2, WordF, AndLabel,
  WordG, Field3, Arrow3, List3, WordH, AsThan3, WordI, AndOrLabel,
  WordJ, Field4, Arrow4, List4, WordK, AsThan4, WordL,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace comparative

namespace aspectual {
enum Key : int {
  // clang-format off
  TitlesLabel, Titles, NewTitle, AddTitle, PartsLabel, Parts, NewPart, AddPart,
  LoadTitleAspect, RemoveTitleAspect, RemoveTitle, RemovePart, LoadPartAspect, RemovePartAspect,
  TitleAspectsLabel, TitleAspects, NewTitleAspect, AddTitleAspect, TitleDegreeLabel, TitleDegree,
  PartAspectsLabel, PartAspects, NewPartAspect, PartDegreeLabel, PartDegree, AddPartAspect, Count
  // clang-format on
};
}  // namespace aspectual

namespace relational {
enum Key : int {
  // clang-format off
  AspectGroup, XIsLabel, Description, YWhenLabel, XsLabel, XAspect, IsLabel, Comparison, YsLabel, YAspect,
  ByLabel, Amount, AndOrLabel, DegreeGroup, AnythingLabel, Aspect, AnythingWith, Degree, IsLabel2,
  RAspect, AtDegreeLabel, AtDegree, Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace relational

namespace conversional {
enum Key : int {
  // clang-format off
  X, IsLabel, Times, TimesLabel, MoreLess, PlusMinus, Amount, ThanLabel, Y, AndOrLabel,
  EqualX, EqualsLabel, EqualNumber, Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace conversional

namespace quantum {
enum Key : int {
  // clang-format off
  DegreeLabel, Aspect, InLabel, In, Title, Part, OfLabel, PartTitle, HasLabel, Percent, ChanceLabel,
  Direction, ByLabel, Amount, EveryLabel, Ticks, TicksLabel, UntilLabel, Until, ResetLabel, Reset,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace quantum

namespace responsive {
enum Key : int {
  // clang-format off
  InputLabel, Input, OutputLabel, Output, Matches, MatchList, InputWildcardsLabel, OutputWildcardsLabel,
  InputWildcards, OutputWildcards, Add, RemoveMatch, Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace responsive

namespace abstract {
enum Key : int {
  // clang-format off
  Void, VoidLabel, VoidAspect, LowerLabel, VoidDegree, VoidIsLabel, VoidTrait, AndOrLabel,
  Exists, ContainsLabel, ExistsAspect, HigherLabel, ExistsDegree, ExistsIsLabel, ExistsTrait,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace abstract

namespace inductive {
enum Key : int {
  // clang-format off
  InputLabel, Input, PerformLabel, Category, FunctionLabel, MatchingLabel, Matching, RemoveMatch,
  Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace inductive

namespace personality {
// The four tabs, the two switches, then the six pages in table order; each
// page is the key range [first, last].
enum Key : int {
  // clang-format off
  EthicsTab, FearsTab, LikesTab, OpinionsTab, HumorSwitch, MotivationsSwitch,
  EthicsFirst, EthicsAspect = EthicsFirst + 1, EthicsDegree = EthicsFirst + 4, EthicsNumber,
  EthicsStrength = EthicsFirst + 7, EthicsSend, EthicsList = EthicsFirst + 10, EthicsRemove,
  MotivationsFirst, MotivationsAspect = MotivationsFirst + 1, MotivationsDegree = MotivationsFirst + 4,
  MotivationsNumber, MotivationsStrength = MotivationsFirst + 7, MotivationsSend,
  MotivationsList = MotivationsFirst + 10, MotivationsRemove,
  FearsFirst, FearsAspect = FearsFirst + 1, FearsDegree = FearsFirst + 4, FearsNumber,
  FearsStrength = FearsFirst + 7, FearsSend, FearsList = FearsFirst + 10, FearsRemove,
  LikesFirst, LikesList = LikesFirst + 1, LikesRemove, LikesKind = LikesFirst + 4, LikesAspect,
  LikesDegree = LikesFirst + 8, LikesNumber, LikesStrength = LikesFirst + 11, LikesSend,
  OpinionsFirst, OpinionsAspect = OpinionsFirst + 1, OpinionsOpinion = OpinionsFirst + 3,
  OpinionsDegree = OpinionsFirst + 5, OpinionsNumber, OpinionsStrength = OpinionsFirst + 8, OpinionsSend,
  OpinionsList = OpinionsFirst + 11, OpinionsRemove,
  HumorFirst, HumorAspect = HumorFirst + 1, HumorDegree = HumorFirst + 4, HumorNumber,
  HumorStrength = HumorFirst + 7, HumorSend, HumorList = HumorFirst + 10, HumorRemove,
  Count
  // clang-format on
};
enum class Page { Ethics, Motivations, Fears, Likes, Opinions, Humor };
struct KeyRange {
  int first, last;
};
KeyRange pageKeys(Page page);
}  // namespace personality

namespace planning {
enum Key : int {
  // clang-format off
  SignalsLabel, ConsequencesLabel, Signals, Consequences, RemoveSignal, LoadConsequence, RemoveConsequence,
  WhenLabel, Signal, ActivatedLabel, Aspect, OfLabel, Of, Part, OfLabel2, PartTitle, Title, Direction,
  ByLabel, Amount, Send, Clear, Count
  // clang-format on
};
}  // namespace planning

namespace omega {
enum Key : int {
  // clang-format off
  ExtensionsLabel, Extensions, EffectsLabel, Effects, ConditionsLabel, Conditions, RemoveEffect,
  RemoveCondition, Sets, AddEffect, AddCondition, EffectSets, ConditionSets, Send, Remove, Clear, Count
  // clang-format on
};
}  // namespace omega

}  // namespace quenlor::ui::logic
