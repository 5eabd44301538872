#pragma once
// The transfer of the national guidance referential: "Orientations.dbf" in
// the program's folder names levels, orientations (tracks) with their
// cycle and nature, specialties and options; the loaded base gets, through
// its table services, every one of them it lacks and the links between
// them. Rows are found by their labels and never deleted; the only row
// changed is the nature of an existing orientation-level link. A failed
// creation leaves the previous current row and the walk goes on. The
// file's faults are the dBase reader's to show; data it cannot convert
// raises on after its message.
#include <vector>

#include "core/Types.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Orientation.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::Cardinal;
using core::String;
using model::queries::TBaseXiVlq;

// One row of the file, each text cut to its capacity; the fields the file
// does not give stay empty.
struct TypeOrientationGEP {
  String Niveau;                                                                // 12, "NIV"
  String Nature;                                                                // 20, "NAT"
  model::shared::TypeCycle Cycle = model::shared::TypeCycle::CycleIndetermine;  // "CYC", 0 unless an integer
  String Orientation;                                                           // 6, "ORT"
  String Option1;                                                               // 5, "OP1"
  String Option2;                                                               // 5, "OP2"
  String Specialite;                                                            // 40, "SPE"
  String Option3, CodeSpecialiteGEP, CodeEtablissement, NumeroDeptGEP, VilleGEP, NomEtablissement, LV1;  // 5 each
};

// The rows in memory, ordered by level then establishment code, both
// compared without regard to case; rows of equal keys keep the file's order.
class TXiOrientationGEP {
 public:
  void Ajouter(const TypeOrientationGEP& ALigne) { FLignes.push_back(ALigne); }
  // The rows in the order of the index.
  std::vector<TypeOrientationGEP> LignesTriees() const;
  size_t NombreLignes() const { return FLignes.size(); }

 private:
  std::vector<TypeOrientationGEP> FLignes;
};

// The program folder's file, on the base.
void TransfererOrientations(TBaseXiVlq& ABase);
// The same from a given file; nothing when it does not exist.
void TransfererOrientationsDuFichier(TBaseXiVlq& ABase, const String& ANomComplet);
// The rows of a file as the transfer reads them (the reader's messages and
// exceptions as for the transfer).
TXiOrientationGEP LireOrientationsGEP(const String& ANomComplet);

// The creations, each true when the service created the row and the row is
// current in its table.
bool CreerNiveau(TBaseXiVlq& ABase, const String& ALibelle);  // cut to 10 characters
bool CreerOrientation(TBaseXiVlq& ABase, const String& ALibelle, model::shared::TypeCycle ACycle);
bool CreerNature(TBaseXiVlq& ABase, const String& ALibelle);
bool CreerOption(TBaseXiVlq& ABase, const String& AOption1, const String& AOption2, const String& AOption3);
bool CreerSpecialite(TBaseXiVlq& ABase, const String& ALibelle, Cardinal ANumeroOrientation);
bool CreerLV1(TBaseXiVlq& ABase, const String& ALibelle);
bool ModifierSpecialite(TBaseXiVlq& ABase, Cardinal ANumeroSpecialite,
                        const model::schoollife::TypeSpecialite& ASpecialite);
bool ModifierSpecialiteCourante(TBaseXiVlq& ABase, const model::schoollife::TypeSpecialite& ASpecialite);

// The contracts' own accessors, found by GUID in a proxy list.
using model::contracts::GetServiceLV1;
using model::contracts::GetServiceOption;
using model::contracts::GetServiceOrientation;
inline core::TRef<model::contracts::IServiceSpecialite> ObtenirServiceSpecialite(
    const objectdb::TListeProxiesServicesInvocables& AListe) {
  return model::contracts::GetServiceSpecialite(AListe);
}

}  // namespace basefiles
