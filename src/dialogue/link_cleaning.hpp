#pragma once
// Link-table cleaning (dCL): every language-map update ends by dropping the
// dangling records of thirty link tables, and the corrupt-field repair starts
// with it.
//
// It lives beside the learner rather than with the reports, because the
// learner calls it after every update and the layers only call downwards.
//
// Cleaning all thirty tables after each of the sixty-one updates of a mapping
// record would scan every link table over and over. Instead, each table that
// was found clean is remembered by holding a reference to its storage: while
// that reference is held nobody can change the storage in place (copy-on-write
// gives a changed table a new storage), so a table whose storage is still the
// one held is still clean and is skipped. The result is exactly that of a full
// scan every time.

#include <array>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

// Cleaned by dropNullRecords, in this order.
inline constexpr std::array<TableId, 23> kNullRecordTables = {
    // clang-format off
    TableId::IPosSem,       TableId::IQuanIPos,     TableId::IOQuan,       TableId::IQuanSem,
    TableId::OQuanIPos,     TableId::OQuanSem,      TableId::SentFormIPos, TableId::SentFormIQuan,
    TableId::SentFormOQuan, TableId::SentFormSem,   TableId::SynIPos,      TableId::SynIQuan,
    TableId::SynOQuan,      TableId::SynSem,        TableId::SynSentForm,  TableId::VocIQuan,
    TableId::VocOQuan,      TableId::IOVocabulary,  TableId::IOSyntax,     TableId::IOSentenceForms,
    TableId::IOIPos,        TableId::IOSem,         TableId::IOSameSent};
// clang-format on

// The seven response tables {{position, response-expected flag}, weight},
// cleaned by dropNullLinks after the others.
inline constexpr std::array<TableId, 7> kResponseTables = {
    TableId::VocResp,   TableId::SynResp,  TableId::SentFormResp, TableId::IQuanResp,
    TableId::OQuanResp, TableId::IPosResp, TableId::SemResp};

bool isResponseTable(TableId id);
// One of the thirty tables that dCL cleans.
bool isCleanedLinkTable(TableId id);

// The list without the records whose first field is the number 0 (0.0 too).
// A record that is a pair-holding link stays even when its pair holds a 0.
// Records that are not lists have no first field and stay. Order is kept.
Value dropNullRecords(const Value& list);

// The list without the links whose first reference is the number 0: element
// 1 of the record's pair, or the first field itself when a damaged record
// holds a number where the pair belongs. Order is kept.
Value dropNullLinks(const Value& list);

// Cleans the thirty link tables of the agent in place. VocSyn, VocSentForm,
// the base maps, SameSent and every logic table are not touched.
void dCL(Agent& agent);

// For the learner, around one update of a cleaned table:
// releaseCleanLinkTable lets go of the held storage, so that learning can
// change the table in place, and answers whether the table was known clean.
bool releaseCleanLinkTable(const Agent& agent, TableId id);
// The learner added nothing that dCL would remove to a table that
// releaseCleanLinkTable reported clean: hold it as clean again.
void holdCleanLinkTable(const Agent& agent, TableId id);

// Lets go of every held table (for example when an agent is thrown away, so
// that its tables are not kept alive). Only costs a rescan later.
void forgetCleanLinkTables();

// dCL as the plain reading has it: all thirty tables rescanned, none skipped
// for being held and none held; what the holding is checked against.
void rescanLinkTables(Agent& agent);

}  // namespace quenlor
