/*
 * Keeps one flag, not a count: two marks before a take still give a single true, and the take
 * clears it.
 */
#include "platform/device/SentOut.h"

#include "platform/core/StaticReset.h"

namespace platform {
namespace {

bool sentOut = false;

} // namespace

PLATFORM_STATIC_RESET(SentOut_mark) {
    sentOut = false;
}

void markSentOut() {
    sentOut = true;
}

bool takeSentOut() {
    const bool was = sentOut;
    sentOut = false;
    return was;
}

bool isSentOut() {
    return sentOut;
}

} // namespace platform
