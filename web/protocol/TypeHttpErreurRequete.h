#pragma once
// The error codes of the web client. The browser's scripts read the number
// ("G" of the error answer's "Erreur"); the journals write the name.
#include "core/Types.h"

namespace web::protocol {

enum class TypeHttpErreurRequete : core::Byte {
  HttpErreurRequete_Aucune,
  HttpErreurRequete_Publication,
  HttpErreurRequete_ModeExclusif,
  HttpErreurRequete_FichierAltere,
  HttpErreurRequete_AccesRefuse,
  HttpErreurRequete_ToutesLesSessionsOccupees,
  HttpErreurRequete_AccesProxy,
  HttpErreurRequete_BlackList,
  HttpErreurRequete_Identification,
  HttpErreurRequete_Authentification,
  HttpErreurRequete_PageExpiree_1,
  HttpErreurRequete_PageExpiree_2,
  HttpErreurRequete_PageExpiree_3,
  HttpErreurRequete_PageExpiree_4,
  HttpErreurRequete_PageExpiree_5,
  HttpErreurRequete_PageExpiree_6,
  HttpErreurRequete_PageExpiree_7,
  HttpErreurRequete_PageExpiree_8,
  HttpErreurRequete_PageExpiree_9,
  HttpErreurRequete_PageExpiree_10,
  HttpErreurRequete_CryptageVIZUZODovu,
};

// The value's name for the journals; empty for HttpErreurRequete_Aucune.
core::String NomErreurRequete(TypeHttpErreurRequete AErreur);

}  // namespace web::protocol
