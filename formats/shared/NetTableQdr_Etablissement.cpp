#include "formats/shared/NetTableQdr_Etablissement.h"

#include "model/params/ParametresSelonPays.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxContrat::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<TXiContrat>();
  if (!table) return;
  Cardinal n = AppelProtege([&] { return table->NumeroArticleDeCode(String()); });
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceContrat>(), [](auto& s, Cardinal& c) { s.Creer(String(), c); });
  table->SetNumeroArticleVide(n);
}

namespace {
using OGE = ms::TypeOrigineCreationGenreEtablissement;

// One built-in kind: by origin, else by label (taking the origin, even
// when only searching), else created unless only searching.
Cardinal CreerGenreEtablissementStandard(const TGestionnaireArticlesInitiauxMarvix& AGestionnaire,
                                         TXiGenreEtablissement* ATable, const String& ALibelle, OGE AOrigine,
                                         bool AChercherSeulement) {
  return AssurerArticleInitial(ATable, AOrigine, &ALibelle, AChercherSeulement, true, [&] {
    return CreerParService(AGestionnaire.Service<mc::IServiceGenreEtablissement>(),
                           [&](auto& s, Cardinal& c) { s.Creer(ALibelle, c); });
  });
}
}  // namespace

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<TXiGenreEtablissement>();
  if (!table) return;
  table->SetNumeroArticleVide(
      CreerGenreEtablissementStandard(*this, table, String(), OGE::OCGE_Vide, AChercherSeulement));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<const char16_t*, OGE> lignes[] = {
      {u"WinGenreEtablissementCollege", OGE::OCGE_Pre_College}, {u"WinGenreEtablissementLycee", OGE::OCGE_Pre_Lycee}};
  auto* table = Table<TXiGenreEtablissement>();
  if (!table) return;
  for (const auto& [cle, origine] : lignes) {
    // An untranslated key would find the empty kind by its label and take it.
    const String libelle = Texte(cle);
    if (!libelle.empty()) CreerGenreEtablissementStandard(*this, table, libelle, origine, AChercherSeulement);
  }
}

void TGestionnaireArticlesInitiauxEtablissementBase::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  auto* table = Table<TXiEtablissementBase>();
  if (!table || ANombreArticlesInitiaux != 0) return;
  const auto principal = ms::TypeRangEtablissement::Et_Principal;
  if (AppelProtege([&] { return table->NumeroArticleDeRangEtablissement(principal); }) != 0) return;
  CreerParService(Service<mc::IServiceEtablissementBase>(), [&](auto& s, Cardinal& c) {
    return s.Creer(static_cast<mc::TypeRangEtablissement>(principal), kNomEtablissementBaseExemple, String(), c);
  });
}

OGE OrigineCreationGenreEtablissementDuLibelle(const String& ALibelle) {
  if (ALibelle.empty()) return OGE::OCGE_Vide;
  const bool italie = model::params::PaysDeLInstallation() == 1;
  const auto egal = [&](const char16_t* ATexte) { return core::TComparerChaineCourte::ComparerTextes(ALibelle, ATexte) == 0; };
  if (egal(italie ? u"SCUOLA MEDIA" : u"COLLEGE")) return OGE::OCGE_Pre_College;
  if (egal(italie ? u"LICEO" : u"LYCEE")) return OGE::OCGE_Pre_Lycee;
  return OGE::OCGE_Utilisateur;
}

// ---- layouts and registration ----

QUORVEL_INSTANCIER_AVEC(Contrat, u"CONTRAT", TGestionnaireArticlesInitiauxContrat,
                        RegleLue<TNetContratZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

QUORVEL_INSTANCIER(Discipline, u"DISCIPLINE",
                   RegleLue<TNetDisciplineZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                   RegleLue<TNetDisciplineVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetDisciplineVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>))

QUORVEL_INSTANCIER_AVEC(
    GenreEtablissement, u"GENREETABLISSEMENT", TGestionnaireArticlesInitiauxGenreEtablissement,
    ReglesFormatListePersonnelLues<TNetGenreEtablissementZKTAvant1500, TNetGenreEtablissementZKTAvant1600>())

QUORVEL_INSTANCIER(Etablissement, u"ETABLISSEMENT")
QUORVEL_INSTANCIER_AVEC(EtablissementBase, u"ETABLISSEMENTBASE", TGestionnaireArticlesInitiauxEtablissementBase)

}  // namespace formats::shared
