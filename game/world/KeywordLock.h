#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <deque>
#include <string>

namespace game {

// A code lock that reads the last characters typed: the window holds at most as many as the
// keyword has, so earlier wrong digits never need clearing. It reports a match once, then stays
// open for further typing without reporting again until it is reset.
class KeywordLock : public engine::Behaviour {
public:
    KeywordLock() { SetFramePhases(0); }

    // Told when the window equals the keyword (at most once per reset).
    engine::Event<> OnRightKeyTypedEvent;
    // Told after every change of the typed text, after any match report of the same character.
    engine::Event<> OnTypedStringUpdatedEvent;

    // Authored; replaced by the bank's code.
    std::string keyword;

    const std::string& GetTypedString() const { return _typedString; }
    bool KeywordGuessed() const { return _keywordGuessed; }

    void TypeChar(char c);
    // Clears the window and arms the lock again.
    void ResetLock();
    void AssignNewKeyword(const std::string& newKeyword);
    // Clears the window only; a lock that matched stays matched.
    void ClearTypedCode();
    // Nothing once matched, or while the window is shorter than the keyword. An empty keyword
    // never matches.
    void CheckIfKeywordIsRight();

private:
    std::deque<char> _typedChars;
    std::string _typedString;
    bool _keywordGuessed = false;
};

} // namespace game
