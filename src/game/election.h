#pragma once

/// Whether an official who ends the term with this approval wins another.
constexpr bool IsReelected(int approval) { return approval >= 50; }
