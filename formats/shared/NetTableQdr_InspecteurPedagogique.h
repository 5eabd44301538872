#pragma once
// INSPECTEURPEDAGOGIQUE: pedagogical inspectors, one layout, names as
// strings (field by field). Registered only in the two products' bases.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"

namespace formats::shared {

using model::shared::TypeInspecteurPedagogique;
using model::shared::TXiInspecteurPedagogique;

struct TypeNetInspecteurPedagogique {
  static constexpr Integer kTailleDeclaree = 28;
  Cardinal Ident = 0;
  Cardinal IdentCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal IdentAuthentifiant = 0;
  Cardinal IdentAuthentifiantCAS = 0;
  Cardinal IdentCoordonnees = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetInspecteurPedagogique, Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant,
                       IdentAuthentifiantCAS, IdentCoordonnees)
QUORVEL_TAILLE_DECRITE(TypeNetInspecteurPedagogique, 28);

QUORVEL_NET_QDR_COURANT(TNetInspecteurPedagogique, TypeInspecteurPedagogique, TypeNetInspecteurPedagogique)

objectdb::TNetXi* InstancierInspecteurPedagogique(TNetBaseQdr& ANetBase);

// Turns the inspector text of an old timetabling teacher into an inspector
// row: the name before the first blank, the first name after it (both
// trimmed), found with accents ignored or made through the inspectors
// service; 0 for a blank text or a failed creation. It keeps the in-memory
// base only and never fails.
class TConvertisseurInspecteurPedagogique : public core::TObject {
 public:
  static constexpr const char16_t* kNom = u"InspecteurZKTAvantMarvix";
  explicit TConvertisseurInspecteurPedagogique(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  Cardinal ConvertirDepuisNom(const String& ANomInspecteur);

 private:
  TBaseXi* FBaseXi;  // not owned
};

// Registers the converter in the dictionary of ANetXi's base unless one is
// there under its name; the converter registered there (nullptr when none).
void EnregistrerConvertisseurInspecteurPedagogique(objectdb::TNetXi* ANetXi);
TConvertisseurInspecteurPedagogique* ConvertisseurInspecteurPedagogique(objectdb::TNetXi* ANetXi);

}  // namespace formats::shared
