/*
 * Joins the write and read interfaces over one T, so a single reference can do both.
 */
#pragma once

#include "framework/behaviours/IValueGetter.h"
#include "framework/behaviours/IValueSetter.h"

namespace CoreFramework::CommonBehaviourModule::ValueSetters {

template <class T>
class IValueGetSet : public IValueSetter<T>, public IValueGetter<T> {};

}  // namespace CoreFramework::CommonBehaviourModule::ValueSetters
