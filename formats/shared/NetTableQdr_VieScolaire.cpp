#include "formats/shared/NetTableQdr_VieScolaire.h"

#include "formats/shared/NetXiQdr_Professeur.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- regimes ----

TContexteRegimesAnciens& TContexteRegimesAnciens::Courant() {
  static TContexteRegimesAnciens contexte;
  return contexte;
}

ms::TypeOrigineCreationZone OrigineCreationZoneDuLibelle(const String& ALibelle) {
  using O = ms::TypeOrigineCreationZone;
  return OrigineDuLibelleAncien<O>(ALibelle, {{u"PR Acad\u00E9mie", O::OCZ_Pre_PRAcademie},
                                              {u"\u00C9tranger", O::OCZ_Pre_Etranger},
                                              {u"PU Acad\u00E9mie", O::OCZ_Pre_PUAcademie},
                                              {u"PU Hors Acad\u00E9mie", O::OCZ_Pre_PUHorsAcademie},
                                              {u"PU Hors Secteur", O::OCZ_Pre_PUHorsSecteur},
                                              {u"PU Secteur", O::OCZ_Pre_PUSecteur}});
}

ms::TypeRepasEleve vie_scolaire::RepasStockes(const TNetXiQdr&, core::Byte AOctet, TRef<core::IErreur>&) {
  using G = model::params::TypeGenreRepasEleve;
  ms::TypeRepasEleve r;
  if (AOctet & 1u) r.Inclure(G::RepasMidi);
  if (AOctet & 2u) r.Inclure(G::RepasSoir);
  return r;
}

void vie_scolaire::InternatDuLibelleTraduit(const TNetXiQdr&, TypeRegimeEleve& X) {
  const String interne = TContexteRegimesAnciens::Courant().Texte(u"VlqRegimeEleveInterne");
  X.Internat = !interne.empty() && X.LibelleLong == interne;
}

void vie_scolaire::RegimeDuLibelle(const TNetXiQdr&, TypeRegimeEleve& X) {
  using G = model::params::TypeGenreRepasEleve;
  X.GenreRegime = ms::TypeRepasEleve();
  X.Internat = false;
  if (LibelleAncienEst(X.LibelleLong, u"INTERNE")) {
    X.GenreRegime = ms::TypeRepasEleve{G::RepasMidi, G::RepasSoir};
    X.Internat = true;
  } else if (LibelleAncienEst(X.LibelleLong, u"DEMI-PENSIONNAIRE")) {
    X.GenreRegime = ms::TypeRepasEleve{G::RepasMidi};
  }
}

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxZone::GererArticlesPreExistants(bool AChercherSeulement) {
  using O = ms::TypeOrigineCreationZone;
  static const std::pair<O, const char16_t*> lignes[] = {
      {O::OCZ_Pre_PRAcademie, u"VlqZonePRAcademie"}, {O::OCZ_Pre_Etranger, u"VlqZonePREtranger"},
      {O::OCZ_Pre_PUSecteur, u"VlqZonePUSecteur"},   {O::OCZ_Pre_PUHorsSecteur, u"VlqZonePUHorsSecteur"},
      {O::OCZ_Pre_PUAcademie, u"VlqZonePUAcademie"}, {O::OCZ_Pre_PUHorsAcademie, u"VlqZonePUHorsAcademie"}};
  auto* table = Table<TXiZone>();
  if (!table) return;
  const auto service = Service<mc::IServiceZone>();
  for (const auto& [origine, cle] : lignes) {
    const String libelle = ms::TypeChaineCourte20(Texte(cle)).VersChaine();
    // An untranslated key would make every built-in zone take the same row.
    if (libelle.empty()) continue;
    AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(libelle, c); });
    });
  }
}

void TGestionnaireArticlesInitiauxRegimeEleve::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  using G = model::params::TypeGenreRepasEleve;
  struct Ligne {
    const char16_t* cle;
    ms::TypeRepasEleve genre;
    bool internat;
  };
  static const Ligne lignes[] = {{u"VlqRegimeEleveDemiPensionnaire", ms::TypeRepasEleve{G::RepasMidi}, false},
                                 {u"VlqRegimeEleveExterne", ms::TypeRepasEleve{}, false},
                                 {u"VlqRegimeEleveInterne", ms::TypeRepasEleve{G::RepasMidi, G::RepasSoir}, true}};
  auto* table = Table<TXiRegimeEleve>();
  if (!table || ANombreArticlesInitiaux != 0) return;
  const auto service = Service<mc::IServiceRegimeEleve>();
  for (const auto& l : lignes) {
    const String libelle = Texte(l.cle);
    if (AppelProtege([&] { return table->NumeroArticleDeLibelleLong(libelle); }) != 0) continue;
    CreerParService(service, [&](auto& s, Cardinal& c) {
      return s.Creer(libelle, CommeArticleContrat<mc::TypeRepasEleve>(l.genre), l.internat, c);
    });
  }
}

void TGestionnaireArticlesInitiauxRegimeSortie::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<TXiRegimeSortie>();
  if (!table) return;
  Cardinal n = AppelProtege([&] { return table->NumeroArticleDeCode(ms::TypeChaineCourte3()); });
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceRegimeSortie>(),
                        [](auto& s, Cardinal& c) { s.Creer(String(), String(), c); });
  table->SetNumeroArticleVide(n);
}

// ---- layouts and registration ----

const std::vector<TRegleFormatQdr>& ReglesFormatZone(bool ABaseBrisquet) {
  static const std::vector<TRegleFormatQdr> reglesBrisquet = {
      RegleLue<TNetZoneBrisquetVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetZoneVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetZoneVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>)};
  // Another base's: the same without the first.
  static const std::vector<TRegleFormatQdr> regles(reglesBrisquet.begin() + 1, reglesBrisquet.end());
  return ABaseBrisquet ? reglesBrisquet : regles;
}

QUORVEL_INSTANCIER(ControleDemiPension, u"CONTROLEDEMIPENSION",
                   RegleLue<TNetControleDemiPensionVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

objectdb::TNetXi* InstancierZone(TNetBaseQdr& ANetBase) {
  const bool brisquet =
      core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
  return InstancierAvecGestionnaire<TXiZone, TNetZone, TGestionnaireArticlesInitiauxZone>(ANetBase, u"ZONE",
                                                                                          ReglesFormatZone(brisquet));
}

QUORVEL_INSTANCIER(MotifDeSortie, u"MOTIFDESORTIE",
                   RegleLue<TNetMotifDeSortieVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetMotifSortieZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

QUORVEL_INSTANCIER(Provenance, u"PROVENANCE",
                   RegleLue<TNetProvenanceAvantMarvix>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                   RegleLue<TNetProvenanceAvantMarvix>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))

QUORVEL_INSTANCIER_AVEC(RegimeEleve, u"REGIMEELEVE", TGestionnaireArticlesInitiauxRegimeEleve,
                        RegleLue<TNetRegimeEleveVLQAvant10_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 10>),
                        RegleLue<TNetRegimeEleveVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetRegimeEleveVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
                        RegleLue<TNetRegimeZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                        RegleLue<TNetRegimeZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))

QUORVEL_INSTANCIER_AVEC(RegimeSortie, u"REGIMESORTIE", TGestionnaireArticlesInitiauxRegimeSortie,
                        RegleLue<TNetRegimeSortieZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

QUORVEL_INSTANCIER(StatutEleve, u"STATUTELEVE",
                   RegleLue<TNetStatutEleveAvantMarvix>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetStatutEleveAvantMarvix>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

}  // namespace formats::shared
