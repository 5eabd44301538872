#include "model/params/ParametresQdr_Ressources.h"

#include "core/ChainesRessources.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "model/params/ModificationParametres.h"
#include "model/params/ParametresSelonPays.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;
using core::TRessourceChaine;
using core::TypeDuree;

namespace {

const TRessourceChaine RS_SuffixeGroupe =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 48101, u"ParametresQdr_Ressources_RS_SuffixeGroupe", u"Gr."});
const TRessourceChaine RS_SuffixePartiesDbl = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 48102, u"ParametresQdr_Ressources_RS_SuffixePartiesDbl", u"P."});

// The default part names, in French until a language module gives others.
struct TypeNomParDefaut {
  const char16_t* Cle;
  const char16_t* Texte;
};
constexpr TypeNomParDefaut kNomsParDefaut[] = {
    {u"WinPreferenceNommagePartieStandard", u"Partie"},
    {u"WinPreferenceNommagePartieDedoublement", u"Dédoublement"},
    {u"WinPreferenceNommagePartieFille", u"Filles"},
    {u"WinPreferenceNommagePartieGarcon", u"Garçons"},
    {u"WinPreferenceNommagePartie1Tiers", u"1/3"},
    {u"WinPreferenceNommagePartie2Tiers", u"2/3"},
    {u"WinPreferenceNommagePartitionDedoublement", u"Dédoublement"},
    {u"WinPreferenceNommagePartition1TiersDeuxTiers", u"1/3 - 2/3"},
    {u"WinPreferenceNommagePartitionGarconsFilles", u"Garçons - Filles"},
    {u"WinPreferenceNommagePartitionArbitraire", u"Arbitraire"},
};
[[maybe_unused]] const bool kNomsDeclares = [] {
  for (const auto& n : kNomsParDefaut) core::DeclarerTexteParDefaut(n.Cle, n.Texte);
  return true;
}();

// The fields of a part naming with their entry names, in field order.
constexpr auto PartiesNommage = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"PrefAvecClasse", A.FPrefixerAvecClasse, B.FPrefixerAvecClasse);
  AFaire(u"PrefAvecMatiere", A.FPrefixerAvecMatiere, B.FPrefixerAvecMatiere);
  AFaire(u"PrefStd", A.FPrefixeStd, B.FPrefixeStd);
  AFaire(u"PrefDed", A.FPrefixeDedoublement, B.FPrefixeDedoublement);
  AFaire(u"NomPartFille", A.FNomPartieFille, B.FNomPartieFille);
  AFaire(u"NomPartGars", A.FNomPartieGarcon, B.FNomPartieGarcon);
  AFaire(u"NomPart1Tiers", A.FNomPartie1Tiers, B.FNomPartie1Tiers);
  AFaire(u"NomPart2Tiers", A.FNomPartie2Tiers, B.FNomPartie2Tiers);
  AFaire(u"PartitionDed", A.FPartitionDedoublement, B.FPartitionDedoublement);
  AFaire(u"PartitionUnTiers2Tiers", A.FPartitionUnTiersDeuxTiers, B.FPartitionUnTiersDeuxTiers);
  AFaire(u"PartitionGarsFilles", A.FPartitionGarconsFilles, B.FPartitionGarconsFilles);
  AFaire(u"PartitionArb", A.FPartitionArbitraire, B.FPartitionArbitraire);
  AFaire(u"PrefPartiesDblAvecClasse", A.FPrefixerPartiesDblAvecClasse, B.FPrefixerPartiesDblAvecClasse);
  AFaire(u"PrefSuffPartiesDebl", A.FSuffixePartiesDbl, B.FSuffixePartiesDbl);
};

}  // namespace

void TParametresRessources::Initialiser() {
  TypeNommagePartie& n = FNommagePartiesGenerees;
  n = TypeNommagePartie{};
  String* noms[] = {&n.FPrefixeStd,           &n.FPrefixeDedoublement,       &n.FNomPartieFille,
                    &n.FNomPartieGarcon,      &n.FNomPartie1Tiers,           &n.FNomPartie2Tiers,
                    &n.FPartitionDedoublement, &n.FPartitionUnTiersDeuxTiers, &n.FPartitionGarconsFilles,
                    &n.FPartitionArbitraire};
  static_assert(std::size(noms) == std::size(kNomsParDefaut));
  for (size_t i = 0; i < std::size(noms); ++i) *noms[i] = core::Traduire(kNomsParDefaut[i].Cle);
  n.FSuffixePartiesDbl = core::ChargerChaine(RS_SuffixePartiesDbl) + u"#";

  FNommageGroupesGeneres.PatternNom = {TEnumOptionsNomGroupe::eongClasse, TEnumOptionsNomGroupe::eongCodeMatiere,
                                       TEnumOptionsNomGroupe::eongSuff, TEnumOptionsNomGroupe::eongNum123};
  FNommageGroupesGeneres.SuffixeNom = core::ChargerChaine(RS_SuffixeGroupe);
  FQuotiteProfesseurParDefaut = ParametresSelonPays().QuotiteProfesseurParDefautDef;
}

Cardinal TParametresRessources::PatternEnCardinal(const TypePatternNomGroupe& APattern) {
  Cardinal v = 0;
  for (size_t i = 0; i < APattern.size(); ++i) v |= static_cast<Cardinal>(APattern[i]) << (8 * i);
  return v;
}

bool TParametresRessources::PatternDeCardinal(Cardinal AValeur, TypePatternNomGroupe& APattern) {
  TypePatternNomGroupe p;
  for (size_t i = 0; i < p.size(); ++i) {
    const Cardinal o = (AValeur >> (8 * i)) & 0xFF;
    if (o > static_cast<Cardinal>(kDerniereOptionNomGroupe)) return false;
    p[i] = static_cast<TEnumOptionsNomGroupe>(o);
  }
  APattern = p;
  return true;
}

void TParametresRessources::SetNommagePartiesGenerees(const TypeNommagePartie& ANommageparties) {
  ModifierComposite(*this, FNommagePartiesGenerees, ANommageparties, cNommagePartiesGenerees, PartiesNommage);
}

void TParametresRessources::SetNommageGroupesGeneres(const TypeNommageGroupe& ANommageGroupes) {
  const TypeNommageGroupe& a = FNommageGroupesGeneres;
  const TypeNommageGroupe& n = ANommageGroupes;
  ModifierParties(*this, FNommageGroupesGeneres, ANommageGroupes, cNommageGroupesGeneres, [&](TEntreesModifiees& e) {
    e.Partie(u"PatternNom", PatternEnCardinal(a.PatternNom), PatternEnCardinal(n.PatternNom));
    e.Partie(u"SuffixeNom", a.SuffixeNom, n.SuffixeNom);
  });
}

// The share compares as a real, exactly (not with the duration's tolerance).
void TParametresRessources::SetValeurQuotiteProfesseurParDefaut(const TypeDuree& AValeurQuotiteProfDefaut) {
  ModifierParametre(*this, FQuotiteProfesseurParDefaut.FValeur, AValeurQuotiteProfDefaut.FValeur,
                    cQuotiteProfesseurParDefaut,
                    [&] { return TCustomParametres{MakeReel(u"", FQuotiteProfesseurParDefaut.FValeur)}; });
}

void TParametresRessources::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                        TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cNommagePartiesGenerees:
      return SetNommagePartiesGenerees(LireComposite(FNommagePartiesGenerees, p, PartiesNommage));
    case cNommageGroupesGeneres: {
      TypeNommageGroupe v = FNommageGroupesGeneres;
      Cardinal pattern = 0;
      // A byte that is no naming option keeps the stored pattern.
      if (p.TryGetCardinal(u"PatternNom", pattern)) PatternDeCardinal(pattern, v.PatternNom);
      LirePartie(p, u"SuffixeNom", v.SuffixeNom);
      return SetNommageGroupesGeneres(v);
    }
    case cQuotiteProfesseurParDefaut:
      return SetValeurQuotiteProfesseurParDefaut(TypeDuree{p.GetReal(u"")});
    default:
      return;
  }
}

}  // namespace model::params
