#pragma once
// Alternations: named week patterns of the school year (H every week, Q
// every other week, Q1 and Q2 the first or second week of each fortnight,
// trimester and semester patterns), each with its own weeks, frequency
// places and a numerator (a count of weeks). The table keeps a registry of
// the built-in alternations, one entry per built-in origin; a registered
// row can be neither modified nor deleted.
#include "core/Domaine.h"
#include "model/shared/NumerosRetenus.h"
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_FrequencePlace.h"

namespace model::shared {

using core::TypeDomaine;

enum class TypeOrigineCreationAlternance : Byte {
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1,
                     OCA_Pre_Q2, OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12,
                     OCA_PreSiTrim_T13, OCA_PreSiTrim_T23, OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)
inline constexpr std::size_t kNombreOriginesCreationAlternance = 15;

struct TypeAlternance {
  Cardinal Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation = TypeOrigineCreationAlternance::OCA_Utilisateur;
  TypeChaineCourte3 Code;
  Cardinal Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
QUORVEL_DECRIRE_RECORD(TypeAlternance, Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance)

class TXiAlternance_Base : public TXiAvecOrigineCreation<TypeAlternance> {
 public:
  Cardinal NumeroArticleDeCode(const TypeChaineCourte3& ACode) {
    return NumeroArticleDe(FIndexParCode, &TypeAlternance::Code, ACode);
  }
  Cardinal NumeroParCode(const TypeChaineCourte3& ACode) { return NumeroArticleDeCode(ACode); }
  bool ExisteParCode(const TypeChaineCourte3& ACode, Cardinal& ANumeroArticle) {
    ANumeroArticle = NumeroParCode(ACode);
    return ANumeroArticle != 0;
  }
  // The first row of the origin (0 for the user origin, whose rows are not indexed).
  Cardinal NumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation) {
    return NumeroArticleDe(FIndexParOrigineCreationSaufUtilisateur, &TypeAlternance::OrigineCreation,
                           AOrigineCreation);
  }
  bool ExisteParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation, Cardinal& ANumeroArticle) {
    ANumeroArticle = NumeroParOrigineCreation(AOrigineCreation);
    return ANumeroArticle != 0;
  }
  TIndex IndexParCode() const { return FIndexParCode; }
  TIndex IndexParNumerateurEtCode() const { return FIndexParNumerateurEtCode; }
  TIndex IndexParDomaineEtCode() const { return FIndexParDomaineEtCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});                                      // 2
  TIndex FIndexParNumerateurEtCode = CreerIndexSuivant(NonUnique, {u"Numerateur", u"Code"});        // 3
  TIndex FIndexParDomaineEtCode = CreerIndexSuivant(NonUnique, {u"DomaineAlternance", u"Code"});    // 4
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 5
};

class TXiAlternance : public TAvecNumerosRetenus<TXiAlternance_Base, kNombreOriginesCreationAlternance> {
 public:
  using O = TypeOrigineCreationAlternance;

  // User rows stay out, OCA_Vide to OCA_PreSiSem_S2 are unique, the weekly
  // calendar's generated ones are not.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeAlternance& AArticle) const override;
  // User origin, the places {H}, no week.
  void InitialiserArticle(TypeAlternance& AAlternance) override;
  bool EstModifiable(Cardinal ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }

  // Stores the registry entry of the origin; 0 clears it.
  void _AffecterAlternanceStd(TypeOrigineCreationAlternance AFlag, Cardinal ANumero) {
    RetenirNumero(static_cast<std::size_t>(AFlag), ANumero);
  }
  // An existing row that is one of the registry's entries.
  bool EstAlternanceStdAnnuelle(Cardinal ANumero) const { return Existe(ANumero) && EstRetenu(ANumero); }
  Cardinal AlternanceStd(TypeOrigineCreationAlternance AFlag) const {
    return NumeroRetenu(static_cast<std::size_t>(AFlag));
  }

  Cardinal NumeroArticleVide() const { return AlternanceStd(O::OCA_Vide); }
  Cardinal NumeroAlternanceH() const { return AlternanceStd(O::OCA_Pre_H); }
  Cardinal NumeroAlternanceQ() const { return AlternanceStd(O::OCA_Pre_Q); }
  Cardinal NumeroAlternanceQ1() const { return AlternanceStd(O::OCA_Pre_Q1); }
  Cardinal NumeroAlternanceQ2() const { return AlternanceStd(O::OCA_Pre_Q2); }
  Cardinal NumeroAlternanceT1() const { return AlternanceStd(O::OCA_PreSiTrim_T1); }
  Cardinal NumeroAlternanceT2() const { return AlternanceStd(O::OCA_PreSiTrim_T2); }
  Cardinal NumeroAlternanceT3() const { return AlternanceStd(O::OCA_PreSiTrim_T3); }
  Cardinal NumeroAlternanceT12() const { return AlternanceStd(O::OCA_PreSiTrim_T12); }
  Cardinal NumeroAlternanceT13() const { return AlternanceStd(O::OCA_PreSiTrim_T13); }
  Cardinal NumeroAlternanceT23() const { return AlternanceStd(O::OCA_PreSiTrim_T23); }
  Cardinal NumeroAlternanceS1() const { return AlternanceStd(O::OCA_PreSiSem_S1); }
  Cardinal NumeroAlternanceS2() const { return AlternanceStd(O::OCA_PreSiSem_S2); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAlternance);
