#pragma once
// COORDONNEES: contact rows. Texts are strings, so the record travels field
// by field; the three place references are optional idents.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace formats::shared {

using model::shared::TypeCoordonnees;
using model::shared::TXiCoordonnees;

struct TypeNetTelephonePortable {
  static constexpr Integer kLargeurDeclaree = 8;
  String Indicatif;
  String Numero;
};
QUORVEL_DECRIRE_RECORD(TypeNetTelephonePortable, Indicatif, Numero)

struct TypeNetCoordonnees {
  static constexpr Integer kTailleDeclaree = 64;
  Cardinal Ident = 0;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  Cardinal IdentVille = 0;
  Cardinal IdentDepartement = 0;
  Cardinal IdentPays = 0;
  bool AdressePrivee = false;
  String TelephoneFixe;
  TypeNetTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  String AutreTelephone;
  String EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  String SiteInternet;
};
QUORVEL_DECRIRE_RECORD(TypeNetCoordonnees, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille,
                       IdentDepartement, IdentPays, AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise,
                       AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise, SiteInternet)
QUORVEL_TAILLE_DECRITE(TypeNetCoordonnees, 64);

QUORVEL_NET_QDR_COURANT(TNetCoordonnees, TypeCoordonnees, TypeNetCoordonnees)

objectdb::TNetXi* InstancierCoordonnees(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
