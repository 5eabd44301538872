#pragma once
// The links of students with their guardians: kinship, rank of legal
// guardian, who receives the report, the student's and the teachers'
// information, and who may use the parents' space. A new link of rank 1
// receives the report and the student's information; ranks 1 and 2 open
// the parents' space.
//
// The two resets recompute the flags of the whole base: a link is entitled
// when its student is current and it is the first legal guardian's, or the
// second's when the student has no first one or the first lives at another
// address; the second at the first's address loses the report and the
// information. Each change goes through an array operation that goes on
// after a failing element; their results are not examined.
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceRelationEleveResponsable : public TServiceVlqDe<model::contracts::IServiceRelationEleveResponsable> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEleveResponsable>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TRes = TRef<core::IResultat>;
  using TLien = model::contracts::TypeRelationEleveResponsable;
  model::assessment::TXiRelationEleveResponsable& Table() const { return *BaseVlq(FBaseXiVlq).XiRelationEleveResponsable(); }

  [[nodiscard]] TRes CreerSurModele(const TLien& ARelationEleveResponsable, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const Cardinal ANumeroEleve, const Cardinal ANumeroResponsable, const Cardinal AResponsableLegal,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierSurModele(Cardinal ANumeroRelationEleveResponsable, const TLien& ARelationEleveResponsable) override;
  [[nodiscard]] TRes ModifierDestinataireBulletin(Cardinal ANumeroRelationEleveResponsable, bool ADestinataireBulletin) override;
  [[nodiscard]] TRes ModifierDestinataireBulletinTableau(const TNumeros& ATableauRelationsEleveResponsable,
                                                         bool ADestinataireBulletin, TOption AOption) override;
  [[nodiscard]] TRes ModifierDestinataireInfosEleve(Cardinal ANumeroRelationEleveResponsable, bool ADestinataireInfosEleve) override;
  [[nodiscard]] TRes ModifierDestinataireInfosEleveTableau(const TNumeros& ATableauRelationsEleveResponsable,
                                                           bool ADestinataireInfosEleve, TOption AOption) override;
  [[nodiscard]] TRes ModifierDestinataireInfosProfesseur(Cardinal ANumeroRelationEleveResponsable,
                                                         bool ADestinataireInfosProfesseur) override;
  [[nodiscard]] TRes ModifierDestinataireInfosProfesseurTableau(const TNumeros& ATableauRelationsEleveResponsable,
                                                                bool ADestinataireInfosProfesseur, TOption AOption) override;
  [[nodiscard]] TRes ModifierLienParente(Cardinal ANumeroRelationEleveResponsable, Cardinal ANumeroLienParente) override;
  [[nodiscard]] TRes ModifierLienParenteTableau(const TNumeros& ATableauRelationsEleveResponsable, Cardinal ANumeroLienParente,
                                                TOption AOption) override;
  // No other flag changes with the rank.
  [[nodiscard]] TRes ModifierResponsableLegal(Cardinal ANumeroRelationEleveResponsable, Cardinal AResponsableLegal) override;
  [[nodiscard]] TRes ModifierResponsableLegalTableau(const TNumeros& ATableauRelationsEleveResponsable, Cardinal AResponsableLegal,
                                                     TOption AOption) override;
  [[nodiscard]] TRes ModifierNumeroEREGEP(Cardinal ANumeroRelationEleveResponsable, Cardinal ANumeroEREGEP) override;
  [[nodiscard]] TRes ModifierNumeroEREGEPTableau(const TNumeros& ATableauRelationsEleveResponsable, Cardinal ANumeroEREGEP,
                                                 TOption AOption) override;
  [[nodiscard]] TRes ModifierAccesEspaceParents(Cardinal ANumeroRelationEleveResponsable, bool AAccesEspaceParents) override;
  [[nodiscard]] TRes ModifierAccesEspaceParentsTableau(const TNumeros& ATableauRelationsEleveResponsable, bool AAccesEspaceParents,
                                                       TOption AOption) override;
  // The links of historical students, and those of guardians of no legal
  // rank, keep their flags; a guardian with no entitled link loses the
  // general information.
  [[nodiscard]] TRes ReinitialiserDestinatairesBulletinEtInfosEleve() override;
  // Entitled links open the parents' space, every other closes it.
  [[nodiscard]] TRes ReinitialiserAccesEspaceParents() override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroRelationEleveResponsable) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauRelationsEleveResponsable, TOption AOption) override;

 private:
  enum class TypeDroit : uint8_t { Aucun, Ayant, SecondALaMemeAdresse };
  TypeDroit Droit(const model::assessment::TypeRelationEleveResponsable& ALien);
};

}  // namespace services::product
