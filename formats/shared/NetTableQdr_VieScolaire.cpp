#include "formats/shared/NetTableQdr_VieScolaire.h"

#include "core/Traduction.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "formats/shared/NetXiQdr_Professeur.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- regimes ----

QUORVEL_NET_QDR_CHAMPS(TNetRegimeEleve, TypeNetRegimeEleve, TypeRegimeEleve) {
  c(n.Ident, x.Ident);
  c(n.LibelleCourt, x.LibelleCourt);
  c(n.LibelleLong, x.LibelleLong);
  c(n.GenreRegime, x.GenreRegime);
  c.Booleen(n.Internat, x.Internat);
  c(n.CodeSconet, x.CodeSconet);
}

TContexteRegimesAnciens& TContexteRegimesAnciens::Courant() {
  static TContexteRegimesAnciens contexte;
  return contexte;
}

String TContexteRegimesAnciens::Texte(const String& ACle) const {
  return Traduction ? Traduction(ACle) : core::Traduire(ACle);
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

void vie_scolaire::TRegimeDuLibelle::LireRegimeDuLibelle(TypeRegimeEleve& X) {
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
      {O::OCZ_Pre_PRAcademie, u"VlqZonePRAcademie"},         {O::OCZ_Pre_Etranger, u"VlqZonePREtranger"},
      {O::OCZ_Pre_PUSecteur, u"VlqZonePUSecteur"},           {O::OCZ_Pre_PUHorsSecteur, u"VlqZonePUHorsSecteur"},
      {O::OCZ_Pre_PUAcademie, u"VlqZonePUAcademie"},         {O::OCZ_Pre_PUHorsAcademie, u"VlqZonePUHorsAcademie"}};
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

namespace {
bool VlqAvant11(const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }
bool VlqAvant12(const core::TypeVersion& v) { return VersionAvant(v, 12, 0, 0); }
bool ZktAvant1500(const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); }
bool ZktAvant1600(const core::TypeVersion& v) { return VersionAvantSur(v, 4, 16); }
}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatZone(bool ABaseBrisquet) {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetZoneVLQAvant11_0_0", &ClasseNetXi<TNetZoneVLQAvant11_0_0>},
      {P::Tzq_VELMARE, &VlqAvant12, u"TNetZoneVLQAvant12_0_0", &ClasseNetXi<TNetZoneVLQAvant12_0_0>},
  };
  static const std::vector<TRegleFormatQdr> reglesBrisquet = [] {
    std::vector<TRegleFormatQdr> r = {{P::Tzq_VELMARE, &VlqAvant11, u"TNetZoneBrisquetVLQAvant11_0_0",
                                          &ClasseNetXi<TNetZoneBrisquetVLQAvant11_0_0>}};
    r.insert(r.end(), regles.begin(), regles.end());
    return r;
  }();
  return ABaseBrisquet ? reglesBrisquet : regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatControleDemiPension() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetControleDemiPensionVLQAvant11_0_0",
       &ClasseNetXi<TNetControleDemiPensionVLQAvant11_0_0>}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatMotifDeSortie() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetMotifDeSortieVLQAvant11_0_0", &ClasseNetXi<TNetMotifDeSortieVLQAvant11_0_0>},
      {P::Tzq_ZKT, &ZktAvant1500, u"TNetMotifSortieZKTAvant1500", &ClasseNetXi<TNetMotifSortieZKTAvant1500>}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatProvenance() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, &ZktAvant1500, u"TNetProvenanceAvantMarvix", &ClasseNetXi<TNetProvenanceAvantMarvix>},
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetProvenanceAvantMarvix", &ClasseNetXi<TNetProvenanceAvantMarvix>}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatRegimeEleve() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 10); },
       u"TNetRegimeEleveVLQAvant10_0_0", &ClasseNetXi<TNetRegimeEleveVLQAvant10_0_0>},
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetRegimeEleveVLQAvant11_0_0", &ClasseNetXi<TNetRegimeEleveVLQAvant11_0_0>},
      {P::Tzq_VELMARE, &VlqAvant12, u"TNetRegimeEleveVLQAvant12_0_0", &ClasseNetXi<TNetRegimeEleveVLQAvant12_0_0>},
      {P::Tzq_ZKT, &ZktAvant1500, u"TNetRegimeZKTAvant1500", &ClasseNetXi<TNetRegimeZKTAvant1500>},
      {P::Tzq_ZKT, &ZktAvant1600, u"TNetRegimeZKTAvant1600", &ClasseNetXi<TNetRegimeZKTAvant1600>}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatRegimeSortie() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, &ZktAvant1500, u"TNetRegimeSortieZKTAvant1500", &ClasseNetXi<TNetRegimeSortieZKTAvant1500>}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatStatutEleve() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetStatutEleveAvantMarvix", &ClasseNetXi<TNetStatutEleveAvantMarvix>},
      {P::Tzq_ZKT, &ZktAvant1500, u"TNetStatutEleveAvantMarvix", &ClasseNetXi<TNetStatutEleveAvantMarvix>}};
  return regles;
}

objectdb::TNetXi* InstancierControleDemiPension(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiControleDemiPension, TNetControleDemiPension>(ANetBase, u"CONTROLEDEMIPENSION",
                                                                                ReglesFormatControleDemiPension());
}

objectdb::TNetXi* InstancierZone(TNetBaseQdr& ANetBase) {
  const bool brisquet =
      core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
  objectdb::TNetXi* r = InstancierSelonRegles<TXiZone, TNetZone>(ANetBase, u"ZONE", ReglesFormatZone(brisquet));
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxZone>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierMotifDeSortie(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiMotifDeSortie, TNetMotifDeSortie>(ANetBase, u"MOTIFDESORTIE",
                                                                    ReglesFormatMotifDeSortie());
}

objectdb::TNetXi* InstancierProvenance(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiProvenance, TNetProvenance>(ANetBase, u"PROVENANCE", ReglesFormatProvenance());
}

objectdb::TNetXi* InstancierRegimeEleve(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiRegimeEleve, TNetRegimeEleve>(ANetBase, u"REGIMEELEVE", ReglesFormatRegimeEleve());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxRegimeEleve>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierRegimeSortie(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiRegimeSortie, TNetRegimeSortie>(ANetBase, u"REGIMESORTIE", ReglesFormatRegimeSortie());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxRegimeSortie>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierStatutEleve(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiStatutEleve, TNetStatutEleve>(ANetBase, u"STATUTELEVE", ReglesFormatStatutEleve());
}

}  // namespace formats::shared
