// SPDX-License-Identifier: Apache-2.0
#include "AppListener.hxx"

using namespace vost;

// Stores the service manager and leaves both callbacks empty, so no event has an effect.
AppListener::AppListener(const Reference<XMultiServiceFactory>& rxMSF) : xMSF(rxMSF) {}

void AppListener::notifyEvent(const document::EventObject&) {}

void AppListener::disposing(const EventObject&) {}
