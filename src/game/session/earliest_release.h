#pragma once

class JsonNode;

/// Brings a saved document of the first release, which had one edition, up to version 2.
void ConvertEarliestRelease(JsonNode& document);
