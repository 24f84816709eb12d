#pragma once

#include <string>

namespace game {

// A state of a StateMachineContext: plain object with start, tick and finish hooks. State<>
// is the base every state shares; State<TContext> adds the object the state works on.
template <class TContext = void> class State;

template <> class State<void> {
public:
    virtual ~State() = default;

    virtual void OnTick() {}
    virtual void OnStart() {}
    virtual void OnFinish() {}

    // The state's text in log lines; its full type name unless a state says otherwise.
    virtual std::string ToString() const;
    // The short type name, without namespaces.
    std::string TypeName() const;

protected:
    State() = default;
};

template <class TContext> class State : public State<void> {
public:
    TContext Context;

protected:
    explicit State(TContext context) : Context(context) {}
};

} // namespace game
