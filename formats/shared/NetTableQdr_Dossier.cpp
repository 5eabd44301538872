#include "formats/shared/NetTableQdr_Dossier.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using OA = ms::TypeOrigineCreationActeurDossier;
using OL = ms::TypeOrigineCreationLieuDossier;
using OO = ms::TypeOrigineCreationObjetDossier;

// ---- older layouts ----

namespace {
using GL = ms::TypeGenreLieuDossier;
using CD = ms::TypeGenreCategorieDossier;
const TLibelleAncien<OA, bool> kNomsActeursAnciens[] = {
    {true, OA::OCAD_Expl_LEleve, u"L'\u00E9l\u00E8ve"},
    {true, OA::OCAD_Expl_UnProfesseur, u"Un professeur"},
    {true, OA::OCAD_Expl_UnAutreEleve, u"Un autre \u00E9l\u00E8ve"},
};
const TLibelleAncien<OL, GL> kNomsLieuxAnciens[] = {
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_Etablissement, u"L'\u00E9tablissement"},
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_CoursRecreation, u"Cours de r\u00E9cr\u00E9ation"},
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_SalleClasse, u"Salle de classe"},
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_Gymnase, u"Gymnase"},
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_SalleRetenue, u"Salle de retenue"},
    {GL::LD_VieScolaire, OL::OCLD_Expl_VieScolaire_Maison, u"Maison"},
    {GL::LD_Stage, OL::OCLD_Expl_Stage_College, u"Au coll\u00E8ge"},
    {GL::LD_Stage, OL::OCLD_Expl_Stage_Lycee, u"Au lyc\u00E9e"},
    {GL::LD_Stage, OL::OCLD_Expl_Stage_Entreprise, u"En entreprise"},
    {GL::LD_Stage, OL::OCLD_Expl_Stage_Entreprise, u"L'entreprise"},
};
const TLibelleAncien<OO, CD> kLibellesObjetsAnciens[] = {
    {CD::CD_Stage, OO::OCOD_Pre_Stage_EnvoieCourrier, u"Courrier envoy\u00E9"},
    {CD::CD_Stage, OO::OCOD_Pre_Stage_EnvoieCourrier, u"Envoi courrier"},
    {CD::CD_Stage, OO::OCOD_Expl_Stage_EnvoiFax, u"Envoi fax"},
    {CD::CD_Stage, OO::OCOD_Expl_Stage_VisiteEntreprise, u"Visite entreprise"},
    {CD::CD_Stage, OO::OCOD_Expl_Stage_AppelTel, u"Appel t\u00E9l\u00E9phonique"},
    {CD::CD_Stage, OO::OCOD_Expl_Stage_Autres, u"Autres"},
    {CD::CD_Social, OO::OCOD_Expl_Social_AccidentParent, u"Accident d'un parent"},
    {CD::CD_Social, OO::OCOD_Expl_Social_DecesFratrie, u"D\u00E9c\u00E8s dans la fratrie"},
    {CD::CD_Social, OO::OCOD_Expl_Social_DecesPArent, u"D\u00E9c\u00E8s d'un parent"},
    {CD::CD_Social, OO::OCOD_Expl_Social_Demenagement, u"D\u00E9m\u00E9nagement"},
    {CD::CD_Social, OO::OCOD_Expl_Social_Divorce, u"Divorce/S\u00E9paration"},
    {CD::CD_Social, OO::OCOD_Expl_Social_MaladieParent, u"Maladie d'un parent"},
    {CD::CD_Sante, OO::OCOD_Expl_Sante_Accident, u"Accident"},
    {CD::CD_Sante, OO::OCOD_Expl_Sante_Maladie, u"Longue maladie"},
    {CD::CD_Sante, OO::OCOD_Expl_Sante_Hospitalisation, u"Hospitalisation"},
    {CD::CD_Comportement, OO::OCOD_Expl_Comportement_ViolencePhysique, u"Violence physique"},
    {CD::CD_Comportement, OO::OCOD_Expl_Comportement_Insulte, u"Insulte"},
    {CD::CD_Comportement, OO::OCOD_Expl_Comportement_Degradation, u"D\u00E9gradation"},
    {CD::CD_Comportement, OO::OCOD_Expl_Comportement_Incivisme, u"Incivisme"},
    {CD::CD_Comportement, OO::OCOD_Expl_Comportement_Dissipation, u"Dissipation"},
};

}  // namespace

OA OrigineCreationActeurDossierDuNom(const String& ANom) {
  return OrigineDuLibelleAncienDeGenre(ANom, true, kNomsActeursAnciens);
}

OL OrigineCreationLieuDossierDuNom(const String& ANom, GL AGenre) {
  return OrigineDuLibelleAncienDeGenre(ANom, AGenre, kNomsLieuxAnciens);
}

OO OrigineCreationObjetDossierDuLibelle(const String& ALibelle, CD ACategorie) {
  return OrigineDuLibelleAncienDeGenre(ALibelle, ACategorie, kLibellesObjetsAnciens);
}

namespace dossier {
void OrigineDuNomActeur(const TNetXiQdr&, TypeActeurDossier& X) {
  X.OrigineCreation = OrigineCreationActeurDossierDuNom(X.Nom);
}
void OrigineDuNomLieu(const TNetXiQdr&, TypeLieuDossier& X) {
  X.OrigineCreation = OrigineCreationLieuDossierDuNom(X.Nom, X.GenreLieu);
}
void LieuVieScolaireEtOrigine(const TNetXiQdr& ANet, TypeLieuDossier& X) {
  X.GenreLieu = GL::LD_VieScolaire;
  OrigineDuNomLieu(ANet, X);
}
void OrigineDuLibelleObjet(const TNetXiQdr&, TypeObjetDossier& X) {
  X.OrigineCreation = OrigineCreationObjetDossierDuLibelle(X.Libelle, X.GenreCategorieDossier);
}
}  // namespace dossier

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

namespace {
void GererLieu(const TGestionnaireArticlesInitiauxMarvix& G, OL AOrigine, bool ARenommer) {
  auto* table = G.Table<TXiLieuDossier>();
  const auto service = G.Service<mc::IServiceLieuDossier>();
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

// The subject of an origin found, adopted or made; 0 when none.
Cardinal GererObjet(const TGestionnaireArticlesInitiauxMarvix& G, bool AChercherSeulement, OO AOrigine,
                    bool ARenommer) {
  auto* table = G.Table<TXiObjetDossier>();
  const auto service = G.Service<mc::IServiceObjetDossier>();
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
}  // namespace

void TGestionnaireArticlesInitiauxLieuDossier::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (!Table<TXiLieuDossier>()) return;
  if (ANombreArticlesInitiaux == 0) {
    for (int o = 1; o <= ms::kNombreLieuxDossierExemples; ++o) GererLieu(*this, static_cast<OL>(o), false);
  } else if (EnConversion()) {
    GererLieu(*this, OL::OCLD_Expl_Stage_Entreprise, true);
  }
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiObjetDossier>();
  if (!table) return;
  table->SetNumeroEnvoiCourrierStage(
      GererObjet(*this, AChercherSeulement, OO::OCOD_Pre_Stage_EnvoieCourrier, RenommerEnvoiCourrier()));
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (!Table<TXiObjetDossier>() || ANombreArticlesInitiaux != 0) return;
  // The social, health and behaviour examples, then the internship ones.
  for (int o = 6; o <= ms::kNombreObjetsDossierInitiaux; ++o) GererObjet(*this, false, static_cast<OO>(o), false);
  for (int o = 2; o <= 5; ++o) GererObjet(*this, false, static_cast<OO>(o), false);
}

// ---- layouts and registration ----

namespace {
// This product's older layouts: before 10.0.0.0 (places only), before
// 11.0.0 and before 11.0.99.0; a manager made with a flag is told whether
// the base is older than 11.0.0.
template <class Xi, class Net, class G, class Avant11, class Avant12, class... Avant10>
objectdb::TNetXi* InstancierDossier(TNetBaseQdr& ANetBase, const char16_t* ANomStocke) {
  objectdb::TNetXi* r = InstancierSelonRegles<Xi, Net>(ANetBase, ANomStocke,
                                                       {RegleLue<Avant10>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 10>)...,
                                                        RegleLue<Avant11>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                                                        RegleLue<Avant12>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>)});
  if constexpr (std::is_constructible_v<G, TBaseXi*, bool>)
    AttacherGestionnaire(r, core::CreerRef<G>(ANetBase.GetBaseXi(), VersionAvantDe<11, 0, 0>(ANetBase.GetVersion())));
  else
    AttacherGestionnaire(r, core::CreerRef<G>(ANetBase.GetBaseXi()));
  return r;
}
}  // namespace

#define QUORVEL_DOSSIER_(Nom, NomStocke, ...)                                                                    \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase) {                                                     \
    return InstancierDossier<TXi##Nom, TNet##Nom, TGestionnaireArticlesInitiaux##Nom, TNet##Nom##VLQAvant11_0_0, \
                             TNet##Nom##VLQAvant12_0_0 __VA_OPT__(, ) __VA_ARGS__>(ANetBase, NomStocke);         \
  }
QUORVEL_DOSSIER_(ActeurDossier, u"ACTEURDOSSIER")
QUORVEL_DOSSIER_(LieuDossier, u"LIEUDOSSIER", TNetLieuDossierVLQAvant10_0_0)
QUORVEL_DOSSIER_(ObjetDossier, u"OBJETDOSSIER")
#undef QUORVEL_DOSSIER_

}  // namespace formats::shared
