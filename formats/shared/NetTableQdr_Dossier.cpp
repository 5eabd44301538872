#include "formats/shared/NetTableQdr_Dossier.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using OA = ms::TypeOrigineCreationActeurDossier;
using OL = ms::TypeOrigineCreationLieuDossier;
using OO = ms::TypeOrigineCreationObjetDossier;

// ---- layouts ----

TRef<core::IErreur> TNetActeurDossier::DeserialiserArticle(const TypeNetActeurDossier& N, TypeActeurDossier& X,
                                                           TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<OA>(N.OrigineCreation);
  X.Nom = N.Nom;
  return {};
}

TRef<core::IErreur> TNetActeurDossier::SerialiserArticle(const TypeActeurDossier& X, TypeNetActeurDossier& N,
                                                         TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = OrigineVersStockee(X.OrigineCreation);
  N.Nom = X.Nom;
  return {};
}

TRef<core::IErreur> TNetLieuDossier::DeserialiserArticle(const TypeNetLieuDossier& N, TypeLieuDossier& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<OL>(N.OrigineCreation);
  X.GenreLieu = OrigineDepuisStockee<ms::TypeGenreLieuDossier>(N.GenreLieu);
  X.Nom = N.Nom;
  return {};
}

TRef<core::IErreur> TNetLieuDossier::SerialiserArticle(const TypeLieuDossier& X, TypeNetLieuDossier& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = OrigineVersStockee(X.OrigineCreation);
  N.GenreLieu = OrigineVersStockee(X.GenreLieu);
  N.Nom = X.Nom;
  return {};
}

TRef<core::IErreur> TNetObjetDossier::DeserialiserArticle(const TypeNetObjetDossier& N, TypeObjetDossier& X,
                                                          TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<OO>(N.OrigineCreation);
  X.GenreCategorieDossier = OrigineDepuisStockee<ms::TypeGenreCategorieDossier>(N.GenreCategorieDossier);
  X.Libelle = N.Libelle;
  X.DossierObligatoire = BooleenStocke(N.DossierObligatoire);
  X.Couleur = N.Couleur;
  return {};
}

TRef<core::IErreur> TNetObjetDossier::SerialiserArticle(const TypeObjetDossier& X, TypeNetObjetDossier& N,
                                                        TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.OrigineCreation = OrigineVersStockee(X.OrigineCreation);
  N.GenreCategorieDossier = OrigineVersStockee(X.GenreCategorieDossier);
  N.Libelle = X.Libelle;
  N.DossierObligatoire = X.DossierObligatoire;
  N.Couleur = X.Couleur;
  return {};
}

// ---- built-in rows ----

void TGestionnaireArticlesInitiauxActeurDossier::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  auto* table = Table<TXiActeurDossier>();
  if (!table || ANombreArticlesInitiaux != 0) return;
  const auto service = Service<mc::IServiceActeurDossier>();
  for (OA origine : {OA::OCAD_Expl_LEleve, OA::OCAD_Expl_UnProfesseur, OA::OCAD_Expl_UnAutreEleve}) {
    if (table->NumeroArticleDOrigineCreationSaufUtilisateur(origine) != 0) continue;
    const String nom = ms::NomActeurDossierExemple(origine);
    // A user's actor of that name becomes the example one.
    const Cardinal n = table->NumeroArticleDeNom(nom);
    TypeActeurDossier acteur;
    table->InitialiserArticle(acteur);
    if (const TypeActeurDossier* lu = table->Lire(n)) acteur = *lu;
    acteur.Nom = nom;
    acteur.OrigineCreation = origine;
    const auto& contrat = CommeArticleContrat<mc::TypeActeurDossier>(acteur);
    if (n != 0)
      ModifierParService(service, [&](auto& s) { return s.Modifier(n, contrat); });
    else
      CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(contrat, c); });
  }
}

void TGestionnaireArticlesInitiauxLieuDossier::GererLieu(OL AOrigine, bool ARenommer) {
  auto* table = Table<TXiLieuDossier>();
  const auto service = Service<mc::IServiceLieuDossier>();
  const ms::TypeLieuDossierExemple exemple = ms::LieuDossierExemple(AOrigine);
  if (const Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) {
    if (ARenommer) ModifierParService(service, [&](auto& s) { return s.ModifierNom(n, exemple.Nom); });
    return;
  }
  const Cardinal m = table->NumeroArticleDeGenreEtNom(exemple.GenreLieu, exemple.Nom);
  TypeLieuDossier lieu;
  table->InitialiserArticle(lieu);
  lieu.Nom = exemple.Nom;
  lieu.GenreLieu = exemple.GenreLieu;
  lieu.OrigineCreation = AOrigine;
  const auto& contrat = CommeArticleContrat<mc::TypeLieuDossier>(lieu);
  if (m != 0)
    ModifierParService(service, [&](auto& s) { return s.ModifierSurModele(m, contrat); });
  else
    CreerParService(service, [&](auto& s, Cardinal& c) { return s.CreerSurModele(contrat, c); });
}

void TGestionnaireArticlesInitiauxLieuDossier::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (!Table<TXiLieuDossier>()) return;
  if (ANombreArticlesInitiaux == 0) {
    for (int o = 1; o <= ms::kNombreLieuxDossierExemples; ++o) GererLieu(static_cast<OL>(o), false);
  } else if (FEnConversion) {
    GererLieu(OL::OCLD_Expl_Stage_Entreprise, true);
  }
}

Cardinal TGestionnaireArticlesInitiauxObjetDossier::GererObjet(bool AChercherSeulement, OO AOrigine, bool ARenommer) {
  auto* table = Table<TXiObjetDossier>();
  const auto service = Service<mc::IServiceObjetDossier>();
  const ms::TypeObjetDossierInitial initial = ms::ObjetDossierInitial(AOrigine);
  // The row n with its label and category given again.
  const auto renommer = [&](Cardinal n) {
    const TypeObjetDossier* lu = table->Lire(n);
    if (!lu) return false;
    TypeObjetDossier objet = *lu;
    objet.Libelle = initial.Libelle;
    objet.GenreCategorieDossier = initial.GenreCategorieDossier;
    return ModifierParService(service, [&](auto& s) {
      return s.Modifier(n, CommeArticleContrat<mc::TypeObjetDossier>(objet));
    });
  };
  Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine);
  if (n == 0) {
    const Cardinal m = table->NumeroArticleDeGenreCategorieDossierEtLibelle(initial.GenreCategorieDossier,
                                                                           initial.Libelle);
    if (AChercherSeulement) {
      n = m;
    } else if (m != 0) {
      // Adopted as it is: its origin, colour and flag stay the user's.
      if (renommer(m)) n = m;
    } else {
      TypeObjetDossier objet;
      table->InitialiserArticle(objet);
      objet.Libelle = initial.Libelle;
      objet.GenreCategorieDossier = initial.GenreCategorieDossier;
      objet.OrigineCreation = AOrigine;
      objet.DossierObligatoire = initial.DossierObligatoire;
      objet.Couleur = initial.Couleur;
      n = CreerParService(service, [&](auto& s, Cardinal& c) {
        return s.Creer(CommeArticleContrat<mc::TypeObjetDossier>(objet), c);
      });
    }
  }
  if (n != 0 && ARenommer && !AChercherSeulement) renommer(n);
  return n;
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiObjetDossier>();
  if (!table) return;
  table->SetNumeroEnvoiCourrierStage(
      GererObjet(AChercherSeulement, OO::OCOD_Pre_Stage_EnvoieCourrier, FRenommerEnvoiCourrier));
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (!Table<TXiObjetDossier>() || ANombreArticlesInitiaux != 0) return;
  // The social, health and behaviour examples, then the internship ones.
  for (int o = 6; o <= ms::kNombreObjetsDossierInitiaux; ++o) GererObjet(false, static_cast<OO>(o), false);
  for (int o = 2; o <= 5; ++o) GererObjet(false, static_cast<OO>(o), false);
}

// ---- layouts and registration ----

namespace {
bool VlqAvant10_4(const TypeVersion& v) { return VersionAvantSur(v, 4, 10); }
bool VlqAvant11(const TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }
bool VlqAvant12_4(const TypeVersion& v) { return VersionAvantSur(v, 4, 12); }
}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatActeurDossier() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetActeurDossierVLQAvant11_0_0"},
      {P::Tzq_VELMARE, &VlqAvant12_4, u"TNetActeurDossierVLQAvant12_0_0"}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatLieuDossier() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant10_4, u"TNetLieuDossierVLQAvant10_0_0"},
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetLieuDossierVLQAvant11_0_0"},
      {P::Tzq_VELMARE, &VlqAvant12_4, u"TNetLieuDossierVLQAvant12_0_0"}};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatObjetDossier() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_VELMARE, &VlqAvant11, u"TNetObjetDossierVLQAvant11_0_0"},
      {P::Tzq_VELMARE, &VlqAvant12_4, u"TNetObjetDossierVLQAvant12_0_0"}};
  return regles;
}

objectdb::TNetXi* InstancierActeurDossier(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiActeurDossier, TNetActeurDossier>(ANetBase, u"ACTEURDOSSIER",
                                                                                   ReglesFormatActeurDossier());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxActeurDossier>(ANetBase.GetBaseXi()));
  return r;
}

objectdb::TNetXi* InstancierLieuDossier(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiLieuDossier, TNetLieuDossier>(ANetBase, u"LIEUDOSSIER", ReglesFormatLieuDossier());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxLieuDossier>(ANetBase.GetBaseXi(),
                                                                                  VlqAvant11(ANetBase.GetVersion())));
  return r;
}

objectdb::TNetXi* InstancierObjetDossier(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiObjetDossier, TNetObjetDossier>(ANetBase, u"OBJETDOSSIER", ReglesFormatObjetDossier());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxObjetDossier>(
                              ANetBase.GetBaseXi(), VlqAvant11(ANetBase.GetVersion())));
  return r;
}

}  // namespace formats::shared
