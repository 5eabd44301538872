#pragma once
// The pair relation: a row links a row of table A to a row of table B, at
// most once per pair. Index 2 is unique on (A, B), index 3 not unique on
// (B, A); the two references, and any the table adds, are declared in
// alphabetical order of their field names. The lookups come in five
// generic forms, which each table names after its own two tables:
//
//   NumeroArticleDe<A>Et<B>   NumeroArticleDePaire   the pair's row, index 2
//   NumerosArticlesDe<A>Numero NumerosArticlesDeA    an A's rows, by B (index 2)
//   NumerosArticlesDe<B>Numero NumerosArticlesDeB    a B's rows, by A (index 3)
//   Numeros<Bs>De<A>Numero     NumerosBDeA           the B of an A's rows, index 2 order
//   Numeros<As>De<B>Numero     NumerosADeB           the A of a B's rows, index 3 order
//
// The fields may stand anywhere in the record; their names come from its
// description.
#include <algorithm>
#include <vector>

#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

template <class T, Cardinal T::*A, Cardinal T::*B>
class TXiRelationPaire : public TXiConvention<T> {
 public:
  using typename TXiConvention<T>::TIndex;

 protected:
  // One side of the pair: its table (not owned) and whether 0 is accepted.
  struct TCotePaire {
    objectdb::TXiClientServeur_* Table;
    bool NulAutorise;
  };
  // A reference the table declares beside the pair's two.
  struct TAutreReference {
    String Champ;
    objectdb::TXiClientServeur_* Table;  // not owned
    bool NulAutorise;
  };

  TXiRelationPaire(TCotePaire ACoteA, TCotePaire ACoteB) : FCoteA(ACoteA), FCoteB(ACoteB) {}

  void InitialiserReferencement() override { DeclarerReferencesDeLaPaire({}); }
  // Runs the inherited declarations, then the pair's references and the
  // others, all by field name.
  void DeclarerReferencesDeLaPaire(std::vector<TAutreReference> AAutres) {
    TXiConvention<T>::InitialiserReferencement();
    AAutres.push_back({NomChamp(A), FCoteA.Table, FCoteA.NulAutorise});
    AAutres.push_back({NomChamp(B), FCoteB.Table, FCoteB.NulAutorise});
    std::sort(AAutres.begin(), AAutres.end(),
              [](const TAutreReference& x, const TAutreReference& y) { return x.Champ < y.Champ; });
    for (const TAutreReference& r : AAutres) this->DeclarerReference(r.Champ, r.Table, r.NulAutorise);
  }

  Cardinal NumeroArticleDePaire(Cardinal ANumeroA, Cardinal ANumeroB) {
    return this->NumeroArticleDe(FIndexParAEtB, A, ANumeroA, B, ANumeroB);
  }
  TCardinalDynArray NumerosArticlesDeA(Cardinal ANumero) const { return Lignes(FIndexParAEtB, A, ANumero, Numero); }
  TCardinalDynArray NumerosArticlesDeB(Cardinal ANumero) const { return Lignes(FIndexParBEtA, B, ANumero, Numero); }
  TCardinalDynArray NumerosBDeA(Cardinal ANumero) const {
    return Lignes(FIndexParAEtB, A, ANumero, [](Cardinal, const T& r) { return r.*B; });
  }
  TCardinalDynArray NumerosADeB(Cardinal ANumero) const {
    return Lignes(FIndexParBEtA, B, ANumero, [](Cardinal, const T& r) { return r.*A; });
  }

  // From the first row of the index not below the value, while the rows
  // hold it, what AProjection takes of each (number, row): the fields
  // compare as themselves, with no generic comparison per row. The parent
  // login and the group queries ask this of every child and member.
  template <class P>
  TCardinalDynArray Lignes(TIndex AIndex, Cardinal T::*ACle, Cardinal AValeur, P AProjection) const {
    T cle{};
    cle.*ACle = AValeur;
    TCardinalDynArray r;
    for (Cardinal rang = AIndex->RangArticle(&cle, 0, 1);; ++rang) {
      const Cardinal n = AIndex->NumeroDuRang(rang);
      const T* ligne = n ? this->Lire(n) : nullptr;
      if (!ligne || ligne->*ACle != AValeur) break;
      if (r.empty()) r.reserve(4);  // most sides hold a handful of rows
      r.push_back(AProjection(n, *ligne));
    }
    return r;
  }
  static Cardinal Numero(Cardinal ANumero, const T&) { return ANumero; }

  static String NomChamp(Cardinal T::*AChamp) {
    const Integer decalage = objectdb::DecalageChamp(AChamp);
    for (const core::TChampDescription& c : QuorvelDescriptionDe(static_cast<T*>(nullptr)).Champs)
      if (c.Offset == decalage) return c.Nom;
    return {};  // every field of a described record has its name
  }

  TCotePaire FCoteA;
  TCotePaire FCoteB;
  TIndex FIndexParAEtB = this->CreerIndexSuivant(TXiConvention<T>::Unique, {NomChamp(A), NomChamp(B)});     // 2
  TIndex FIndexParBEtA = this->CreerIndexSuivant(TXiConvention<T>::NonUnique, {NomChamp(B), NomChamp(A)});  // 3
};

}  // namespace model::assessment
