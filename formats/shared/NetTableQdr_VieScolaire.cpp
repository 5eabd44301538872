#include "formats/shared/NetTableQdr_VieScolaire.h"

#include "core/Traduction.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "formats/shared/NetXiQdr_Professeur.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;

// ---- canteen checks ----

namespace {
// The per-meal pairs of the stored record and of the row, in the same order.
template <class A, class B>
void CopierCompteurs(const A& ASource, B& ACible) {
  for (int repas = 0; repas < 2; ++repas) {
    ACible.NombreInscrits[repas] = ASource.NombreInscrits[repas];
    ACible.NombreAbsentsPrevus[repas] = ASource.NombreAbsentsPrevus[repas];
    ACible.NombreRepasAPreparer[repas] = ASource.NombreRepasAPreparer[repas];
    ACible.NombreRepasAPreparerSup[repas] = ASource.NombreRepasAPreparerSup[repas];
    ACible.NombreRepasServis[repas] = ASource.NombreRepasServis[repas];
    ACible.NombreRepasServisSup[repas] = ASource.NombreRepasServisSup[repas];
  }
}
}  // namespace

TRef<core::IErreur> TNetControleDemiPension::DeserialiserArticle(const TypeNetControleDemiPension& N,
                                                                 TypeControleDemiPension& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Date = N.Date;
  X.Heure = N.Heure;
  for (int repas = 0; repas < 2; ++repas) X.Verrouille[repas] = BooleenStocke(N.Verrouille[repas]);
  CopierCompteurs(N, X);
  return {};
}

TRef<core::IErreur> TNetControleDemiPension::SerialiserArticle(const TypeControleDemiPension& X,
                                                               TypeNetControleDemiPension& N, TypeNetCommande,
                                                               Cardinal) {
  N.Ident = X.Ident;
  N.Date = X.Date;
  N.Heure = X.Heure;
  for (int repas = 0; repas < 2; ++repas) N.Verrouille[repas] = X.Verrouille[repas];
  CopierCompteurs(X, N);
  return {};
}

// ---- zones ----

TRef<core::IErreur> TNetZone::DeserialiserArticle(const TypeNetZone& N, TypeZone& X, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return {};
  return TNetListeAvecOrigineQdr::DeserialiserArticle(N, X, ACommande);
}

TRef<core::IErreur> TNetZone::SerialiserArticle(const TypeZone& X, TypeNetZone& N, TypeNetCommande ACommande,
                                                Cardinal ANumero) {
  if (ACommande == TypeNetCommande::S) return {};
  return TNetListeAvecOrigineQdr::SerialiserArticle(X, N, ACommande, ANumero);
}

// ---- regimes ----

TRef<core::IErreur> TNetRegimeEleve::DeserialiserArticle(const TypeNetRegimeEleve& N, TypeRegimeEleve& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.LibelleCourt = N.LibelleCourt;
  X.LibelleLong = N.LibelleLong;
  X.GenreRegime = N.GenreRegime;
  X.Internat = BooleenStocke(N.Internat);
  X.CodeSconet = N.CodeSconet;
  return {};
}

TRef<core::IErreur> TNetRegimeEleve::SerialiserArticle(const TypeRegimeEleve& X, TypeNetRegimeEleve& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.LibelleCourt = X.LibelleCourt;
  N.LibelleLong = X.LibelleLong;
  N.GenreRegime = X.GenreRegime;
  N.Internat = X.Internat;
  N.CodeSconet = X.CodeSconet;
  return {};
}

TRef<core::IErreur> TNetRegimeSortie::DeserialiserArticle(const TypeNetRegimeSortie& N, TypeRegimeSortie& X,
                                                          TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Description = N.Description;
  return {};
}

TRef<core::IErreur> TNetRegimeSortie::SerialiserArticle(const TypeRegimeSortie& X, TypeNetRegimeSortie& N,
                                                        TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Description = X.Description;
  return {};
}

// ---- older layouts ----

TRef<core::IErreur> TNetControleDemiPensionVLQAvant11_0_0::DeserialiserArticle(
    const TypeNetControleDemiPensionVLQAvant11_0_0& N, TypeControleDemiPension& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Date = N.Date;
  X.Heure = N.Heure;
  for (int repas = 0; repas < 2; ++repas) X.Verrouille[repas] = BooleenStocke(N.Verrouille[repas]);
  CopierCompteurs(N, X);
  return {};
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

namespace {
void LireZoneAncienne(Cardinal AIdent, const String& ALibelle, TypeZone& X) {
  X.Ident = AIdent;
  X.Libelle = ALibelle;
  X.OrigineCreation = OrigineCreationZoneDuLibelle(X.Libelle.VersChaine());
}

ms::TypeRepasEleve RepasStockes(core::Byte AOctet) {
  using G = model::params::TypeGenreRepasEleve;
  ms::TypeRepasEleve r;
  if (AOctet & 1u) r.Inclure(G::RepasMidi);
  if (AOctet & 2u) r.Inclure(G::RepasSoir);
  return r;
}

template <class Stocke>
void LireRegimeAncien(const Stocke& N, TypeRegimeEleve& X) {
  X.Ident = N.Ident;
  X.LibelleCourt.clear();
  X.LibelleLong = N.LibelleLong.VersChaine();
  X.GenreRegime = RepasStockes(N.GenreRegime);
  X.Internat = BooleenStocke(N.Internat);
  X.CodeSconet = N.CodeSconet.VersChaine();
}

template <class Stocke>
void LireRegimeZKT(const Stocke& N, TypeRegimeEleve& X) {
  using G = model::params::TypeGenreRepasEleve;
  X.Ident = N.Ident;
  X.LibelleLong = N.LibelleLong.VersChaine();
  X.LibelleCourt = N.LibelleCourt.VersChaine();
  X.CodeSconet = N.CodeSconet.VersChaine();
  X.GenreRegime = ms::TypeRepasEleve();
  X.Internat = false;
  if (LibelleAncienEst(X.LibelleLong, u"INTERNE")) {
    X.GenreRegime = ms::TypeRepasEleve{G::RepasMidi, G::RepasSoir};
    X.Internat = true;
  } else if (LibelleAncienEst(X.LibelleLong, u"DEMI-PENSIONNAIRE")) {
    X.GenreRegime = ms::TypeRepasEleve{G::RepasMidi};
  }
}
}  // namespace

TRef<core::IErreur> TNetZoneVLQAvant11_0_0::DeserialiserArticle(const TypeNetZoneVLQAvant11_0_0& N, TypeZone& X,
                                                                TypeNetCommande ACommande) {
  if (ACommande != TypeNetCommande::S) LireZoneAncienne(N.Ident, N.Libelle.VersChaine(), X);
  return {};
}

TRef<core::IErreur> TNetZoneBrisquetVLQAvant11_0_0::DeserialiserArticle(const TypeNetZoneBrisquetVLQAvant11_0_0& N,
                                                                        TypeZone& X, TypeNetCommande ACommande) {
  if (ACommande != TypeNetCommande::S) LireZoneAncienne(N.Ident, N.Libelle.VersChaine(), X);
  return {};
}

TRef<core::IErreur> TNetZoneVLQAvant12_0_0::DeserialiserArticle(const TypeNetZoneVLQAvant12_0_0& N, TypeZone& X,
                                                                TypeNetCommande ACommande) {
  if (ACommande != TypeNetCommande::S) LireZoneAncienne(N.Ident, N.Libelle.VersChaine(), X);
  return {};
}

TRef<core::IErreur> TNetRegimeEleveVLQAvant10_0_0::DeserialiserArticle(const TypeNetRegimeEleveVLQAvant10_0_0& N,
                                                                       TypeRegimeEleve& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.LibelleCourt.clear();
  X.LibelleLong = N.LibelleLong.VersChaine();
  X.GenreRegime = RepasStockes(N.GenreRegime);
  const String interne = TContexteRegimesAnciens::Courant().Texte(u"VlqRegimeEleveInterne");
  X.Internat = !interne.empty() && X.LibelleLong == interne;
  X.CodeSconet.clear();
  return {};
}

TRef<core::IErreur> TNetRegimeEleveVLQAvant11_0_0::DeserialiserArticle(const TypeNetRegimeEleveVLQAvant11_0_0& N,
                                                                       TypeRegimeEleve& X, TypeNetCommande) {
  LireRegimeAncien(N, X);
  return {};
}

TRef<core::IErreur> TNetRegimeEleveVLQAvant12_0_0::DeserialiserArticle(const TypeNetRegimeEleveVLQAvant12_0_0& N,
                                                                       TypeRegimeEleve& X, TypeNetCommande) {
  LireRegimeAncien(N, X);
  return {};
}

TRef<core::IErreur> TNetRegimeZKTAvant1500::DeserialiserArticle(const TypeNetRegimeZKTAvant1500& N,
                                                                TypeRegimeEleve& X, TypeNetCommande) {
  LireRegimeZKT(N, X);
  return {};
}

TRef<core::IErreur> TNetRegimeZKTAvant1600::DeserialiserArticle(const TypeNetRegimeZKTAvant1600& N,
                                                                TypeRegimeEleve& X, TypeNetCommande) {
  LireRegimeZKT(N, X);
  return {};
}

TRef<core::IErreur> TNetRegimeSortieZKTAvant1500::DeserialiserArticle(const TypeNetRegimeSortieZKTAvant1500& N,
                                                                      TypeRegimeSortie& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code.VersChaine();
  X.Description = N.Description.VersChaine();
  return {};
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
