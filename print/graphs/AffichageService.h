#pragma once
// The in-memory display table of teaching services: one row per service
// that a result graph shows, sorted for display by index 1 (fifteen keys,
// unique) and found by service through index 2. Made for one computation
// and freed at its end.
#include <memory>

#include "core/ChaineCourte.h"
#include "objectdb/XiClientServeur.h"

namespace print::graphs {

using core::Cardinal;
using core::Integer;
using core::Word;

// The ranks are positions of the row's objects in fixed ordering indexes
// of their tables; 0 for none.
struct TypeAffichageService {
  bool EstInfo = false;  // the row carries a result
  Integer ValeurDuTri = 0;
  Integer ValeurduTri2 = 0;
  core::TypeChaineCourte255 ChampDuTri;
  core::TypeChaineCourte255 ChampDuTri2;
  Cardinal NumeroService = 0;
  Cardinal RangMatiere = 0;
  Cardinal RangMatiereAffichage = 0;
  Cardinal RangSousMatiere = 0;
  Cardinal RangClasse = 0;
  Cardinal RangGroupe = 0;
  Cardinal RangProfesseur = 0;
  Cardinal NumeroServicePere = 0;
  Cardinal RangSurMatiereDuPere = 0;
  Cardinal RangMatiereDuPere = 0;
  Cardinal RangClasseDuPere = 0;
  Cardinal RangGroupeDuPere = 0;
  Cardinal RangProfesseurDuPere = 0;
  Cardinal NombreClasses = 0;
  Cardinal NombreDevoirs = 0;
  Cardinal NombreDevoirsService = 0;
  Cardinal NombreSousServices = 0;
  Cardinal NombreServicesRattaches = 0;
  Cardinal NombreRattachementsPossibles = 0;
  Cardinal NombreServicesRattachement = 0;
  Cardinal NumeroServiceRattachement = 0;
  bool EstEnCoEnseignement = false;
  Integer NombreDevoirsEleves = 0;
  Word CoefficientMatiere = 0;  // grade form, 256 standing for 1
  Word CoefficientGeneral = 0;
  bool EstFacultatif = false;
  bool AvecCoefficientMatiere = false;
  bool AvecCoefficientGeneral = false;
  bool PlusieursCoefficientsMatiere = false;
  bool PlusieursCoefficientsGeneraux = false;
  bool ServiceInactifSurPeriodeCourante = false;
};

// Index 1 compares, each ascending: the first sort value, the first sort
// text (case ignored, the user's locale), the second value, the second
// text, the parent's subject, group, class and teacher ranks, EstInfo (true
// first), the parent service, the subject, class, group, teacher and
// sub-subject ranks; a search at level k compares the first k keys.
int ComparerAffichageService(const TypeAffichageService& A, const TypeAffichageService& B, int ANiveau);

class TXiAffichageService : public objectdb::TXiClientServeur<TypeAffichageService> {
 public:
  TXiAffichageService() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  // No rows, both indexes.
  static std::unique_ptr<TXiAffichageService> CreerTableIndexee();

  objectdb::TIndexComparaison<TypeAffichageService>* FIndex1 = nullptr;
  objectdb::TIndexComparaison<TypeAffichageService>* FIndex2 = nullptr;
};

}  // namespace print::graphs
