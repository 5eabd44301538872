#pragma once
// The links of students with the people responsible for them: at most one
// per pair, with the kinship (0 for none), what the person receives, the
// rank of legal guardian (1 or 2; any other value: not a legal guardian)
// and whether the person sees the student in the parents' space.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::assessment {

struct TypeRelationEleveResponsable {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;        // TXiEleve, required
  Cardinal NumeroResponsable = 0;  // TXiResponsable, required
  Cardinal NumeroLienParente = 0;  // TXiLienParente, 0 for none
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  Cardinal NumeroEREGEP = 0;  // the link's number in the national import files, not a reference
  Cardinal ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveResponsable, Ident, NumeroEleve, NumeroResponsable, NumeroLienParente,
                       DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur, NumeroEREGEP,
                       ResponsableLegal, AccesEspaceParents)

class TXiRelationEleveResponsable_Base
    : public TXiRelationPaire<TypeRelationEleveResponsable, &TypeRelationEleveResponsable::NumeroEleve,
                              &TypeRelationEleveResponsable::NumeroResponsable> {
 public:
  TXiRelationEleveResponsable_Base(TXiEleve* ATableEleve, model::shared::TXiLienParente* ATableLienParente,
                                   model::shared::TXiResponsable* ATableResponsable)
      : TXiRelationPaire({ATableEleve, false}, {ATableResponsable, false}), FTableLienParente(ATableLienParente) {}

  void InitialiserReferencement() override {
    DeclarerReferencesDeLaPaire({{u"NumeroLienParente", FTableLienParente, true}});
  }

  Cardinal NumeroArticleDEleveEtResponsable(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
    return NumeroArticleDePaire(ANumeroEleve, ANumeroResponsable);
  }
  // By guardian.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By student.
  TCardinalDynArray NumerosArticlesDeResponsableNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeLienParenteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationEleveResponsable::NumeroLienParente, ANumero);
  }
  TCardinalDynArray NumerosResponsablesDEleveNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosElevesDeResponsableNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParEleveEtResponsable() const { return FIndexParAEtB; }
  TIndex IndexParResponsableEtEleve() const { return FIndexParBEtA; }

 protected:
  model::shared::TXiLienParente* FTableLienParente;  // not owned
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
 public:
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

  bool RelationExiste(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
    return NumeroArticleDEleveEtResponsable(ANumeroEleve, ANumeroResponsable) != 0;
  }
  Cardinal NumeroEleveResponsableDEleveEtRespNumero(Cardinal ANumeroEleve, Cardinal ANumeroResponsable) {
    return NumeroArticleDEleveEtResponsable(ANumeroEleve, ANumeroResponsable);
  }
  // The first of the student's guardians (by article number) of that rank; 0 when none.
  Cardinal NumeroResponsableLegal1DeLEleve(Cardinal ANumeroEleve) { return NumeroResponsableLegalDeLEleve(ANumeroEleve, 1); }
  Cardinal NumeroResponsableLegal2DeLEleve(Cardinal ANumeroEleve) { return NumeroResponsableLegalDeLEleve(ANumeroEleve, 2); }
  // The students of whom the person is legal guardian 1 or 2, by student.
  TCardinalDynArray NumerosElevesDeResponsableLegalNumero(Cardinal ANumero);
  // Every link counts, legal guardian or not.
  Cardinal NombreDElevesDeResponsableNumero(Cardinal ANumero) {
    return static_cast<Cardinal>(NumerosArticlesDeResponsableNumero(ANumero).size());
  }
  // The person comes first. False without a link.
  bool LeResponsableAccedeALEspaceParentDEleve(Cardinal ANumeroResponsable, Cardinal ANumeroEleve) {
    return ValeurDe(NumeroArticleDEleveEtResponsable(ANumeroEleve, ANumeroResponsable),
                    &TypeRelationEleveResponsable::AccesEspaceParents);
  }

 private:
  Cardinal NumeroResponsableLegalDeLEleve(Cardinal ANumeroEleve, Cardinal ARang);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveResponsable);
