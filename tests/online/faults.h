/*
 * Gives the online tests a shared list of faults, readable names for them, and three accounts, of
 * which uma's is the unverified one.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/util/enum_names.h"
#include "service/stand_in_server.h"

using Fault = StandInServer::Fault;

/* Fault::None is left out, as it is what clears a fault. */
inline const auto EVERY_FAULT =
    testing::Values(Fault::Refuse, Fault::Stall, Fault::HangUp, Fault::Empty, Fault::Garbage);
inline std::string FaultName(const testing::TestParamInfo<Fault>& info) { return std::string(EnumName(info.param)); }

inline StandInServer::Options TestAccounts() {
    return {.apiKey = "a test key",
            .accounts = {{"ana", "ana's secret"}, {"ben", "ben's secret"}, {"uma", "uma's secret", false}}};
}
