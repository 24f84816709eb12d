/*
 * Compares a sliding window of typed characters with the keyword, keeping a string copy of the
 * window for readers.
 */
#include "game/world/KeywordLock.h"

namespace game {

void KeywordLock::TypeChar(char c) {
    _typedChars.push_back(c);
    // Drops the oldest character: with keyword 123, typing 9123 leaves 123 and matches.
    if (_typedChars.size() > keyword.size()) _typedChars.pop_front();
    _typedString.assign(_typedChars.begin(), _typedChars.end());
    CheckIfKeywordIsRight();
    OnTypedStringUpdatedEvent.Invoke();
}

void KeywordLock::ResetLock() {
    _typedChars.clear();
    _typedString.clear();
    _keywordGuessed = false;
    OnTypedStringUpdatedEvent.Invoke();
}

void KeywordLock::AssignNewKeyword(const std::string& newKeyword) {
    keyword = newKeyword;
    ResetLock();
}

void KeywordLock::ClearTypedCode() {
    _typedChars.clear();
    _typedString.clear();
    OnTypedStringUpdatedEvent.Invoke();
}

void KeywordLock::CheckIfKeywordIsRight() {
    if (_keywordGuessed || keyword.empty() || _typedChars.size() != keyword.size()) return;
    if (_typedString != keyword) return;
    // Set before the event, so a listener that types again cannot trigger a second report.
    _keywordGuessed = true;
    OnRightKeyTypedEvent.Invoke();
}

} // namespace game
