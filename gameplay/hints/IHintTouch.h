/*
 * Declares how a touch is reported, flagged as interactive or not.
 */
#pragma once

namespace HintFramework::CoreModule {

class IHintTouch {
public:
    virtual ~IHintTouch() = default;
    virtual void RegisterTouch(bool interactive) = 0;
};

}  // namespace HintFramework::CoreModule
