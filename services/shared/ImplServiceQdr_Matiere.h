#pragma once
// The subjects' service. The empty subject is the one row that may be
// neither changed nor deleted. A subject is never left without a
// meta-subject: a creation without one takes the meta-subject of its
// label's correspondence, else of its own label (cut to 30 characters),
// created through the meta-subject service when missing. Moving a subject
// to another meta-subject carries its level links, history rows, student
// links and language-pillar links along; deleting it first clears or
// deletes, through their services and in a fixed order, every row of the
// base that names it. Creation, the change of meta-subject and the
// deletion each run in one transaction that any exception undoes; the
// results the cascaded services return are not looked at. The level lists
// are those of the current base, which is the service's own.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Matiere.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// Translation keys of the two default sub-subjects, created in this order.
inline constexpr const char16_t* kClesSousMatieresParDefaut[] = {u"VlqSousMatiereEcrit", u"VlqSousMatiereOral"};

class TServiceMatiere : public TServiceMarvixDe<mc::IServiceMatiere> {
 public:
  using TServiceMarvixDe<mc::IServiceMatiere>::TServiceDe;
  using TCardinalDynArray = core::TCardinalDynArray;
  using TOption = objectdb::TypeOptionOperationTableau;

  // The flag is not used.
  void CreerSurModele(const mc::TypeMatiere& AMatiere, Cardinal& ANumeroCree, bool AAvecInitContraintes) override;
  // The colour goes to the meta-subject, never to the subject.
  void Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, core::Integer ACouleur,
             bool AAvecSousMatieresParDefaut, Cardinal& ANumeroCree, bool AAvecInitContraintes) override;
  void ModifierCode(Cardinal ANumeroMatiere, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroMatiere, const String& ALibelle) override;
  void ModifierCodeEtLibelle(Cardinal ANumeroMatiere, const String& ACode, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroMatiere, const String& ALibelleLong) override;
  void ModifierCouleur(Cardinal ANumeroMatiere, core::Integer ACouleurMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres, core::Integer ACouleurMatiere,
                                                             TOption AOption) override;
  void ModifierEffectifParGroupe(Cardinal ANumeroMatiere, Cardinal AEffectifParGroupe) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableauMatieres,
                                                                       Cardinal AEffectifParGroupe, TOption AOption) override;
  void ModifierDiscipline(Cardinal ANumeroMatiere, Cardinal ANumeroDiscipline) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauMatieres,
                                                                Cardinal ANumeroDiscipline, TOption AOption) override;
  // Level links of the old meta-subject are kept for the levels its other
  // subjects still have; no link is made to meta-subject 0.
  void ModifierMetaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMetaMatiereTableau(const TCardinalDynArray& ATableauMatieres,
                                                                 Cardinal ANumeroMetaMatiere, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEstSpecialite(Cardinal ANumeroMatiere, bool AEstSpecialite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEstSpecialiteTableau(const TCardinalDynArray& ATableauMatieres, bool AEstSpecialite,
                                                                   TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEstLVE(Cardinal ANumeroMatiere, bool AEstLVE) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEstLVETableau(const TCardinalDynArray& ATableauMatieres, bool AEstLVE,
                                                            TOption AOption) override;
  void Supprimer(Cardinal ANumeroMatiere) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMatieres, TOption AOption) override;
  // Every row, the empty subject included.
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(TOption AOption) override;

 private:
  void CompleterMetaMatiere(model::shared::TypeMatiere& AMatiere);
  void LierElevesDesExamens(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere);
};

}  // namespace services::shared
