#pragma once
// The contract through which the web server's product services keep the
// messages of each connected client, IServiceMessagesALire: GetMessages
// gives a client's list, AjouterMessageAuSPR adds one for the super-user.
// GetServiceMessagesALire fetches it by its GUID from a proxy list
// ("Service non recensé" when none is registered, the interface-cast error
// for an object without the contract). Both are generated from the schema.
#include "model/contracts/Contrats.h"
#include "model/contracts/MessageAEnvoyer.h"
