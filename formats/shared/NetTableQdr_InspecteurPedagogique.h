#pragma once
// INSPECTEURPEDAGOGIQUE: pedagogical inspectors, one layout, names as
// strings (field by field), a field list of the staff members' names
// (NetTableQdr_Personnel.h). Registered only in the two products' bases.
#include "formats/shared/NetTableQdr_Personnel.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(InspecteurPedagogique)

// Field by field, 28 bytes declared: a staff member's fields but the origin,
// the function, the rights profile and the flags.
struct TypeNetInspecteurPedagogique
    : TDispositionNetParChamps<28, personnel::Ident<Cardinal>, personnel::IdentCiviliteStocke, personnel::Nom<String>,
                               personnel::Prenom<String>, personnel::TAuthentifiantsEtCoordonnees> {};
QUORVEL_NET_QDR_DISPOSITION_COURANTE(TNetInspecteurPedagogique, TypeInspecteurPedagogique, TypeNetInspecteurPedagogique)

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
