#pragma once

#include "host/CAccount.h"
#include "host/CAccountInfo.h"
#include "host/CProduct.h"
#include "host/standin/Profile.h"

#include <benchmark/benchmark.h>

#include <boost/shared_ptr.hpp>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <list>
#include <vector>

// Inputs and helpers shared by the benchmarks.
//
// Naming, read by report.py: an operation sets the label "floor=<name>" of
// the floor it is compared with; a floor is registered as "floor.<...>".
// The counter "calls" gives the number of calls one iteration makes, so the
// table shows the time of one call; "heap_bytes" marks a memory figure.
namespace bench {

using AccountInfoList = std::list<boost::shared_ptr<nnservice::CAccountInfo>>;

// Every call made by one iteration; the table divides by it.
void setCalls(benchmark::State& state, std::size_t calls);
// Ties an operation to the floor it is compared with.
void setFloor(benchmark::State& state, const char* floorName);

// Around one call whose instructions bench/instructions.py counts: under
// callgrind (--collect-atstart=no) only what lies between the two is
// collected, and each call is written out on its own. Outside valgrind
// both are a few instructions that do nothing.
void countedCallBegin();
void countedCallEnd();

// Installs a profile into the stand-in host and switches its call record
// off: that record is the stand-in's bookkeeping, not the library's cost.
void install(const tradehost::Profile& profile);

// A user with `groups` account groups of broker type 2 (the broker type of
// trade type 0x1), each holding accounts/groups of `accounts` accounts.
// Built once per size and kept for the whole run.
const tradehost::Profile& groupProfile(int groups, int accounts);
// A user with `products` products, each held by two accounts (its own and
// the next one's), so every account is listed by two products.
const tradehost::Profile& productProfile(int products);
// `count` accounts with distinct identities, in a shuffled order.
const AccountInfoList& accountList(int count);

// A profile file of `accounts` accounts as users have them: every account
// with all its fields, groups of ten accounts, products of two accounts,
// a few product groups. About 240 bytes per account.
QByteArray profileJson(int accounts);

// The name of group i of groupProfile.
QString groupName(int i);

// Bytes in use on the heap (glibc's main arena).
std::size_t heapInUse();

} // namespace bench
