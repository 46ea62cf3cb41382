#include "script/engine/keyword_table.hpp"

namespace quenlor::script {

namespace {

// The keyword table in registration order. A keyword registered twice keeps
// its first entry; an empty routine name registers the keyword without a
// command, so its lines do nothing.
constexpr KeywordRow kRows[] = {
    {"NOOP", "cmd_NOOP", 0},                            // flow
    {"GOTO", "cmd_GOTO", 1},                            // flow
    {"STORE", "cmd_STORE", 2},                          // arithmetic
    {"EQUAL", "cmd_EQUAL", 4},                          // flow
    {"LESS", "cmd_LESS", 4},                            // flow
    {"GREATER", "cmd_GREATER", 4},                      // flow
    {"ADD", "cmd_ADD", 3},                              // arithmetic
    {"SUB", "cmd_SUB", 3},                              // arithmetic
    {"MUL", "cmd_MUL", 3},                              // arithmetic
    {"DIV", "cmd_DIV", 3},                              // arithmetic
    {"PUTS", "cmd_PUTS", 1},                            // console and files
    {"PUTI", "cmd_PUTI", 1},                            // console and files
    {"NEQUAL", "cmd_NEQUAL", 4},                        // flow
    {"ACOS", "cmd_aCos", 2},                            // arithmetic
    {"FLOOR", "cmd_floor", 2},                          // arithmetic
    {"LOG", "cmd_log", 2},                              // arithmetic
    {"NEGRAND", "cmd_negRand", 2},                      // arithmetic
    {"PI", "cmd_pi", 1},                                // arithmetic
    {"POWER", "cmd_power", 3},                          // arithmetic
    {"RANDOM", "cmd_random", 2},                        // arithmetic
    {"REMAINDER", "cmd_remainder", 3},                  // arithmetic
    {"SPECRAND", "cmd_specRand", 2},                    // arithmetic
    {"SIN", "cmd_sin", 2},                              // arithmetic
    {"SROOT", "cmd_sRoot", 2},                          // arithmetic
    {"TANGENT", "cmd_tangent", 2},                      // arithmetic
    {"EMPTY", "cmd_empty", 2},                          // text and lists
    {"LENGTH", "cmd_length", 2},                        // text and lists
    {"TIMEDATE", "cmd_timeDate", 1},                    // text and lists
    {"ADDSPACES", "cmd_addSpaces", 2},                  // text and lists
    {"ASSIGNCONCEPT", "cmd_assignConcept", 1},          // agent and windows
    {"CONVINP", "cmd_convInp", 2},                      // text and lists
    {"DECRYPT", "cmd_decrypt", 2},                      // text and lists
    {"EDITELEMENT", "cmd_editElement", 4},              // text and lists
    {"ELIMRECUR", "cmd_elimRecur", 2},                  // text and lists
    {"ENCRYPT", "cmd_encrypt", 2},                      // text and lists
    {"GENADD", "cmd_genAdd", 4},                        // text and lists
    {"GETELEMENTS", "cmd_getElements", 4},              // text and lists
    {"LOWERCASE", "cmd_lowerCase", 2},                  // text and lists
    {"MAKEPRINTABLE", "cmd_makePrintable", 2},          // text and lists
    {"REMEMPTY", "cmd_remEmpty", 2},                    // text and lists
    {"REMOVESPACES", "cmd_removeSpaces", 2},            // text and lists
    {"REPEAT", "cmd_repeat", 3},                        // text and lists
    {"REMDUP", "cmd_remDup", 2},                        // text and lists
    {"REVERSE", "cmd_reverse", 2},                      // text and lists
    {"ROUND", "cmd_round", 2},                          // arithmetic
    {"SORT", "cmd_sort", 3},                            // text and lists
    {"SPRINT", "cmd_sPrint", 2},                        // text and lists
    {"TOGGLE", "cmd_toggle", 2},                        // arithmetic
    {"TRUNC", "cmd_trunc", 3},                          // text and lists
    {"UPPERCASE", "cmd_upperCase", 2},                  // text and lists
    {"VAL", "cmd_val", 2},                              // arithmetic
    {"EXSEARCH", "cmd_exSearch", 5},                    // text and lists
    {"FIND", "cmd_find", 3},                            // text and lists
    {"GENSEARCH", "cmd_genSearch", 4},                  // text and lists
    {"GETCONFDATA", "cmd_getConfData", 2},              // agent and windows
    {"SEARCH", "cmd_search", 4},                        // text and lists
    {"GETKEY", "cmd_getKey", 1},                        // console and files
    {"PROMPT", "cmd_prompt", 2},                        // console and files
    {"PROMPTI", "cmd_prompti", 2},                      // console and files
    {"WAITKEY", "cmd_waitKey", 1},                      // console and files
    {"ISLETTER", "cmd_isLetter", 2},                    // text and lists
    {"ISBETWEEN", "cmd_isBetween", 4},                  // text and lists
    {"ISNUMBER", "cmd_isNumber", 2},                    // text and lists
    {"ISRECURSIVE", "cmd_isRecursive", 2},              // text and lists
    {"DEFDLLFUNC", "cmd_defDLLfunc", 5},                // memory and native calls
    {"DEFDLLPROC", "cmd_defDLLproc", 4},                // memory and native calls
    {"DLLFUNC", "cmd_DLLfunc", 3},                      // memory and native calls
    {"DLLPROC", "cmd_DLLproc", 2},                      // memory and native calls
    {"NOTE", "cmd_note", 2},                            // console and files
    {"OPENDLL", "cmd_openDLL", 2},                      // memory and native calls
    {"READFILE", "cmd_readFile", 3},                    // console and files
    {"READLINE", "cmd_readLine", 3},                    // console and files
    {"WRITELINE", "cmd_writeLine", 3},                  // console and files
    {"CLRSCREEN", "cmd_clrScreen", 0},                  // console and files
    {"COMMANDPROMPT", "cmd_commandPrompt", 0},          // console and files
    {"FREETEXTWIN", "cmd_freeTextWin", 0},              // console and files
    {"MSGWIN", "cmd_msgWin", 2},                        // console and files
    {"OSCOMMAND", "cmd_OScommand", 1},                  // console and files
    {"PAUSE", "cmd_pause", 1},                          // console and files
    {"SETBG", "cmd_setBG", 1},                          // console and files
    {"SETLOC", "", 0},                                  // no command
    {"SETTEXTCOL", "cmd_setTextCol", 1},                // console and files
    {"ASIN", "cmd_aSin", 2},                            // arithmetic
    {"COS", "cmd_cos", 2},                              // arithmetic
    {"SETTEXTLOC", "cmd_setTextLoc", 2},                // console and files
    {"ACTIVATEMEM", "cmd_activateMem", 0},              // agent and windows
    {"ACTIVATEOMEGA", "cmd_activateOmega", 0},          // agent and windows
    {"ACTIVATEPLAN", "cmd_activatePlan", 0},            // agent and windows
    {"ACTIVATEQUANTUM", "cmd_activateQuantum", 0},      // agent and windows
    {"ACTIVATESF", "cmd_activateSF", 0},                // agent and windows
    {"CONDRMET", "cmd_condRmet", 2},                    // agent and windows
    {"EFLUX", "cmd_eFlux", 0},                          // agent and windows
    {"EXTRACTMIMIC", "cmd_extractMimic", 2},            // agent and windows
    {"MAP", "cmd_map", 3},                              // agent and windows
    {"TRANSMAP", "cmd_transMap", 2},                    // agent and windows
    {"RUNACTION", "cmd_runAction", 1},                  // agent and windows
    {"SAVESESSION", "cmd_saveSession", 1},              // agent and windows
    {"UPDATEALL", "cmd_updateAll", 1},                  // agent and windows
    {"CREATEOUTPUTFILE", "cmd_createOutputFile", 0},    // agent and windows
    {"LOADAUTOMAP", "cmd_loadAutomap", 0},              // agent and windows
    {"LOADQUENLORDATA", "cmd_loadQuenlorData", 1},      // agent and windows
    {"REFRESHALL", "cmd_refreshAll", 0},                // agent and windows
    {"SHUTDOWN", "cmd_shutDown", 0},                    // agent and windows
    {"SAVEAUTOMAP", "cmd_saveAutomap", 0},              // agent and windows
    {"SAVEQUENLORDATA", "cmd_saveQuenlorData", 1},      // agent and windows
    {"LAMBDABUFFER", "cmd_lambdaBuffer", 3},            // knowledge
    {"RETTRUE", "cmd_retTRUE", 0},                      // flow
    {"RETFALSE", "cmd_retFALSE", 0},                    // flow
    {"CREATEKB", "cmd_createKB", 3},                    // knowledge
    {"CREATEMULTVEC", "cmd_createMultVec", 3},          // knowledge
    {"DESTROYKB", "cmd_destroyKB", 1},                  // knowledge
    {"DESTROYANN", "cmd_destroyANN", 1},                // memory and native calls
    {"QUERYKB", "cmd_query_KB", 3},                     // knowledge
    {"MODIFYKB", "cmd_modifyKB", 4},                    // knowledge
    {"DLLFUNC", "cmd_DLLfunc", 3},                      // memory and native calls
    {"CREATEANN", "cmd_createANN", 4},                  // memory and native calls
    {"COMPUTEANNOUTPUTS", "cmd_computeANNOutputs", 3},  // memory and native calls
    {"ADJUSTANNWEIGHTS", "cmd_adjustANNWeights", 3},    // memory and native calls
    {"SCALE", "cmd_scale", 2},                          // memory and native calls
    {"GETANNOUTPUTS", "cmd_getANNoutputs", 2},          // memory and native calls
    {"UNSCALE", "cmd_unscale", 2},                      // memory and native calls
    {"RUNSCRIPT", "cmd_runScript", 1},                  // flow
    {"TESTSCRIPTCOND", "cmd_testScriptCond", 2},        // flow
    {"ADDSCRIPT", "cmd_addScript", 3},                  // script storage
    {"REMOVESCRIPT", "cmd_removeScript", 2},            // script storage
    {"IFF", "cmd_iff", 4},                              // arithmetic
    {"LOOP", "cmd_loop", 2},                            // flow
    {"CLEAROBJ", "cmd_clearObj", 3},                    // text and lists
    {"MATCH", "cmd_match", 3},                          // text and lists
    {"IF", "", 0},                                      // no command
    {"FGREATER", "cmd_fgreater", 3},                    // arithmetic
    {"FLESS", "cmd_fless", 3},                          // arithmetic
    {"STOPSCRIPT", "cmd_stopScript", 0},                // flow
    {"FEQUAL", "cmd_fEqual", 3},                        // arithmetic
    {"ATAN", "cmd_aTan", 2},                            // arithmetic
    {"XOR", "cmd_xor", 3},                              // arithmetic
    {"ASSIGNMAP", "cmd_assignMap", 2},                  // agent and windows
    {"ABS", "cmd_abs", 2},                              // arithmetic
    {"FAND", "cmd_fand", 2},                            // arithmetic
    {"AND", "cmd_and", 3},                              // flow
    {"OR", "cmd_or", 2},                                // arithmetic
    {"COMPARE", "cmd_compare", 3},                      // arithmetic
    {"RESPOND", "cmd_respond", 1},                      // agent and windows
    {"MAX", "cmd_max", 2},                              // arithmetic
    {"MIN", "cmd_min", 2},                              // arithmetic
    {"RUNEFFECT", "cmd_runeffect", 1},                  // agent and windows
    {"ALLOCSHARED", "cmd_allocshared", 3},              // memory and native calls
    {"DEFSHARED", "cmd_defshared", 3},                  // memory and native calls
    {"OPENSHARED", "cmd_openshared", 2},                // memory and native calls
    {"CLOSESHARED", "cmd_closeshared", 1},              // memory and native calls
    {"RUNCUSTOMACTION", "cmd_runcustomaction", 1},      // agent and windows
    {"FINDALL", "cmd_findall", 3},                      // text and lists
    {"FNOT", "cmd_fnot", 2},                            // arithmetic
    {"IFC", "cmd_ifc", 2},                              // flow
    {"IFE", "cmd_ife", 3},                              // flow
    {"PEEK", "cmd_peek", 3},                            // memory and native calls
    {"PEEKSIGNED", "cmd_peeksigned", 3},                // memory and native calls
    {"PEEKUN", "cmd_peekun", 3},                        // memory and native calls
    {"POKE", "cmd_poke", 2},                            // memory and native calls
    {"POKE4", "cmd_poke4", 2},                          // memory and native calls
    {"CAPTURESCREEN", "cmd_capturescreen", 3},          // memory and native calls
    {"READPIXEL", "cmd_readpixel", 2},                  // memory and native calls
    {"ALLOCLOW", "cmd_alloclow", 2},                    // memory and native calls
    {"ELLIPSE", "cmd_ellipse", 4},                      // memory and native calls
    {"FREEMEM", "cmd_freemem", 1},                      // memory and native calls
    {"LINE", "cmd_line", 2},                            // memory and native calls
    {"MEMCOPY", "cmd_memcopy", 3},                      // memory and native calls
    {"FREELOW", "cmd_freelow", 1},                      // memory and native calls
    {"POLYGON", "cmd_polygon", 3},                      // memory and native calls
    {"MEMSET", "cmd_memset", 3},                        // memory and native calls
    {"SETPIXEL", "cmd_setpixel", 2},                    // memory and native calls
    {"ALLOCMEM", "cmd_allocmem", 2},                    // memory and native calls
    {"RUNPROC", "cmd_runproc", 2},                      // flow
    {"RETVAL", "cmd_retval", 1},                        // flow
    {"&", "cmd_combineit", 3},                          // text and lists
    {"FUNCRES", "cmd_funcres", 2},                      // flow
    {"GETPARAMETERS", "cmd_getparam", 1},               // flow
    {"SETRET", "cmd_setret", 1},                        // flow
    {"PORTIN", "cmd_portin", 3},                        // memory and native calls
    {"PORTOUT", "cmd_portout", 3},                      // memory and native calls
    {"DOWNLOAD", "cmd_download", 2},                    // network
    {"UPLOAD", "cmd_upload", 0},                        // network
    {"ANDBITS", "cmd_andbits", 3},                      // arithmetic
    {"ORBITS", "cmd_orbits", 3},                        // arithmetic
    {"XORBITS", "cmd_xorbits", 3},                      // arithmetic
    {"NOTBITS", "cmd_notbits", 2},                      // arithmetic
    {"INT2BITS", "cmd_int2bits", 3},                    // arithmetic
    {"BITS2INT", "cmd_bits2int", 2},                    // arithmetic
    {"CLEARSEQ", "cmd_clearSeq", 3},                    // text and lists
    {"GRAB_INPUT", "cmd_grab_input", 2},                // agent and windows
    {"FOR", "cmd_for", 5},                              // flow
    {"REPLACE", "cmd_replace", 4},                      // text and lists
};

}  // namespace

std::span<const KeywordRow> keywordRegistrations() { return kRows; }

}  // namespace quenlor::script
