#include "services/shared/ImplServiceQdr_ParametresRessources.h"

#include "services/shared/CascadesQdr.h"

namespace services::shared {

namespace mp = model::params;

namespace {
mp::TParametresRessources& Ressources(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).ParametresRessources(); }
}  // namespace

void TServiceParametresRessources::ModifierNommageParties(
    bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const core::String& APrefixeStd,
    const core::String& APrefixeDedoublement, const core::String& ANomPartieFille, const core::String& ANomPartieGarcon,
    const core::String& ANomPartie1Tiers, const core::String& ANomPartie2Tiers,
    const core::String& APartitionDedoublement, const core::String& APartitionUnTiersDeuxTiers,
    const core::String& APartitionGarconsFilles, const core::String& APartitionArbitraire,
    bool APrefixerPartiesDblAvecClasse, const core::String& ASuffixePartiesDbl) {
  mp::TParametresRessources& r = Ressources(FBaseXiQDR);
  mp::TypeNommagePartie n = r.NommagePartiesGenerees();
  n.FPrefixerAvecClasse = APrefixerAvecClasse;
  n.FPrefixerAvecMatiere = APrefixerAvecMatiere;
  n.FPrefixeStd = APrefixeStd;
  n.FPrefixeDedoublement = APrefixeDedoublement;
  n.FNomPartieFille = ANomPartieFille;
  n.FNomPartieGarcon = ANomPartieGarcon;
  n.FNomPartie1Tiers = ANomPartie1Tiers;
  n.FNomPartie2Tiers = ANomPartie2Tiers;
  n.FPartitionDedoublement = APartitionDedoublement;
  n.FPartitionUnTiersDeuxTiers = APartitionUnTiersDeuxTiers;
  n.FPartitionGarconsFilles = APartitionGarconsFilles;
  n.FPartitionArbitraire = APartitionArbitraire;
  n.FPrefixerPartiesDblAvecClasse = APrefixerPartiesDblAvecClasse;
  n.FSuffixePartiesDbl = ASuffixePartiesDbl;
  r.SetNommagePartiesGenerees(n);
}

void TServiceParametresRessources::ModifierNommageGroupes(
    const TDynTypePatternNommageGroupe& APatternNommageGroupe, const core::String& ASuffixeNom) {
  mp::TypeNommageGroupe n;
  // The set keeps four places: a longer pattern would lose its tail.
  if (APatternNommageGroupe.size() > n.PatternNom.size())
    throw core::EResultat(u"Motif de nommage des groupes : quatre options au plus");
  for (size_t i = 0; i < APatternNommageGroupe.size(); ++i) {
    // A value read off the link may be any byte.
    if (static_cast<int>(APatternNommageGroupe[i]) > mp::kDerniereOptionNomGroupe)
      throw core::EResultat(u"Motif de nommage des groupes : option inconnue");
    n.PatternNom[i] = APatternNommageGroupe[i];
  }
  n.SuffixeNom = ASuffixeNom;
  Ressources(FBaseXiQDR).SetNommageGroupesGeneres(n);
}

void TServiceParametresRessources::ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) {
  Ressources(FBaseXiQDR).SetValeurQuotiteProfesseurParDefaut(core::TypeDuree::DepuisReel(AValeurQuotiteProfesseurParDefaut));
}

}  // namespace services::shared
