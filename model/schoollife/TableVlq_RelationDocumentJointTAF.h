#pragma once
// The links between a teacher's document and the homework diary: one row
// per document and entry, narrowed to one homework item of the entry when
// the item is given (0: the document goes with the entry itself). The table
// checks neither that the item belongs to the entry nor that a link is
// unique: one document may be linked twice to one item.
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"

namespace model::schoollife {

struct TypeRelationDocumentJointTAF {
  Cardinal Ident = 0;
  Cardinal NumeroDocumentJoint = 0;  // never 0
  Cardinal NumeroTravailAFaire = 0;  // 0: the entry itself
  Cardinal NumeroCahierDeTexte = 0;  // never 0, also when an item is given
};
QUORVEL_DECRIRE_RECORD(TypeRelationDocumentJointTAF, Ident, NumeroDocumentJoint, NumeroTravailAFaire,
                       NumeroCahierDeTexte)

class TXiRelationDocumentJointTAF_Base : public objectdb::TXiConvention<TypeRelationDocumentJointTAF> {
 public:
  TXiRelationDocumentJointTAF_Base(TXiCahierDeTexte* ATableCahierDeTexte, TXiDocumentJoint* ATableDocumentJoint,
                                   TXiTravailAFaire* ATableTravailAFaire)
      : FTableCahierDeTexte(ATableCahierDeTexte),
        FTableDocumentJoint(ATableDocumentJoint),
        FTableTravailAFaire(ATableTravailAFaire) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCahierDeTexte", FTableCahierDeTexte, false},
                        {u"NumeroDocumentJoint", FTableDocumentJoint, false},
                        {u"NumeroTravailAFaire", FTableTravailAFaire, true}});
  }

  // By document, then item (0 first), then article number.
  TCardinalDynArray NumerosArticlesDeCahierDeTexteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCahierDeTexteDocumentJointEtTravailAFaire,
                             &TypeRelationDocumentJointTAF::NumeroCahierDeTexte, ANumero);
  }
  // By item (0 first), then article number.
  TCardinalDynArray NumerosArticlesDeDocumentJointNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParDocumentJointEtTravailAFaire, &TypeRelationDocumentJointTAF::NumeroDocumentJoint,
                             ANumero);
  }
  // By document, then article number; 0 gives every link that goes with an entry itself.
  TCardinalDynArray NumerosArticlesDeTravailAFaireNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParTravailAFaireEtDocumentJoint, &TypeRelationDocumentJointTAF::NumeroTravailAFaire,
                             ANumero);
  }

  TIndex IndexParTravailAFaireEtDocumentJoint() const { return FIndexParTravailAFaireEtDocumentJoint; }
  TIndex IndexParDocumentJointEtTravailAFaire() const { return FIndexParDocumentJointEtTravailAFaire; }
  TIndex IndexParCahierDeTexte() const { return FIndexParCahierDeTexte; }
  TIndex IndexParCahierDeTexteDocumentJointEtTravailAFaire() const {
    return FIndexParCahierDeTexteDocumentJointEtTravailAFaire;
  }

 protected:
  TXiCahierDeTexte* FTableCahierDeTexte;  // not owned
  TXiDocumentJoint* FTableDocumentJoint;  // not owned
  TXiTravailAFaire* FTableTravailAFaire;  // not owned

  TIndex FIndexParTravailAFaireEtDocumentJoint =
      CreerIndexSuivant(NonUnique, {u"NumeroTravailAFaire", u"NumeroDocumentJoint"});  // 2
  TIndex FIndexParDocumentJointEtTravailAFaire =
      CreerIndexSuivant(NonUnique, {u"NumeroDocumentJoint", u"NumeroTravailAFaire"});  // 3
  TIndex FIndexParCahierDeTexte = CreerIndexSuivant(NonUnique, {u"NumeroCahierDeTexte"});  // 4
  TIndex FIndexParCahierDeTexteDocumentJointEtTravailAFaire = CreerIndexSuivant(
      NonUnique, {u"NumeroCahierDeTexte", u"NumeroDocumentJoint", u"NumeroTravailAFaire"});  // 5
};

class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
 public:
  using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

  // The entry's links whose item is 0, in NumerosArticlesDeCahierDeTexteNumero's order.
  TCardinalDynArray NumerosArticlesLiesSeulementAuCahierDeTexte(Cardinal ANumeroCahier) {
    TCardinalDynArray r;
    for (const Cardinal n : NumerosArticlesDeCahierDeTexteNumero(ANumeroCahier))
      if (Lire(n)->NumeroTravailAFaire == 0) r.push_back(n);
    return r;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationDocumentJointTAF);
