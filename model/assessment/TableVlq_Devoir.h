#pragma once
// Assignments: the marked work a teaching service sets, with its date,
// weight, scale and flags, and the figures of the results. Grade-valued
// fields are stored marks (TypeNote words); nothing here computes them.
#include "model/assessment/TableVlq_Service.h"

namespace model::assessment {

using core::Word;
// A stored mark: high byte the units, low byte the hundredths (1,00 is 256);
// read signed, -1 to -7 are marks rather than numbers.
using TypeNote = Word;
inline constexpr TypeNote kNoteVide = 0xFFFE;  // -2: no mark

struct TypeDevoir {
  Cardinal Ident = 0;
  Cardinal NumeroService = 0;  // TXiService, required
  TDateTime DateDevoir = 0;
  Word Coefficient = 0;  // fixed point, 256 is a weight of 1
  model::shared::TypeChaineCourte10 NatureDevoir;
  TypeNote Moyenne = 0;
  TypeNote EcartSup = 0;
  TypeNote EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
  TypeChaineCourte20 Commentaire;
  TypeNote Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDevoir, Ident, NumeroService, DateDevoir, Coefficient, NatureDevoir, Moyenne, EcartSup,
                       EcartInf, Verrouille, Facultatif, Bonus, EstExtraitListe, EstExtraitPeriode, Commentaire, Bareme,
                       RamenerSur20, ModificationClient, DateCreation, DatePublication)

class TXiDevoir_Base : public TXiConvention<TypeDevoir> {
 public:
  explicit TXiDevoir_Base(TXiService* ATableService) : FTableService(ATableService) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroService", FTableService, false);
  }
  // By date (index 2).
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDevoir::NumeroService, ANumero);
  }

  TIndex IndexParServiceEtDateDevoir() const { return FIndexParServiceEtDateDevoir; }
  TIndex IndexParEtDateDevoir() const { return FIndexParEtDateDevoir; }
  TIndex IndexParEstExtraitPeriodeEtEstExtraitListe() const { return FIndexParEstExtraitPeriodeEtEstExtraitListe; }
  TIndex IndexParDateCreationEtService() const { return FIndexParDateCreationEtService; }

 protected:
  TXiService* FTableService;  // not owned

  TIndex FIndexParServiceEtDateDevoir = CreerIndexSuivant(NonUnique, {u"NumeroService", u"DateDevoir"});  // 2
  TIndex FIndexParEtDateDevoir = CreerIndexSuivant(NonUnique, {u"DateDevoir"});                          // 3
  TIndex FIndexParEstExtraitPeriodeEtEstExtraitListe =
      CreerIndexSuivant(NonUnique, {u"!EstExtraitPeriode", u"!EstExtraitListe"});                          // 4
  TIndex FIndexParDateCreationEtService = CreerIndexSuivant(NonUnique, {u"DateCreation", u"NumeroService"});  // 5
};

class TXiDevoir : public TXiDevoir_Base {
 public:
  using TXiDevoir_Base::TXiDevoir_Base;

  // No average yet (-2), no spreads, in both extractions.
  void InitialiserArticle(TypeDevoir& ADevoir) override {
    ViderArticle(ADevoir);
    ADevoir.Moyenne = kNoteVide;
    ADevoir.EstExtraitPeriode = true;
    ADevoir.EstExtraitListe = true;
  }
  Cardinal NumeroServiceDuDevoir(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeDevoir::NumeroService); }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeDevoir);
