// The importers that only match, and those that match else create, as rows
// of two description lists; what a list cannot say is a small function
// beside it.
#include "business/assessment/VlqCours.h"
#include "business/people/VlqProfesseur.h"
#include "compare/import/ImportBrisquetTable.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"
#include "objectdb/NetBase.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Texte.h"
#include "services/shared/LignesContratsQdr.h"

namespace compare::import {

namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
namespace mc = model::contracts;

using services::shared::Enumere;

template <class X>
TTraductionImport Par(const char16_t* AChemin) {
  return {AChemin, &typeid(X)};
}

// ---- own searches and conditions ----

Cardinal CiviliteDeNom(TContexteImport& C, const void* M) {
  return C.Importeur.BaseDest().XiCivilite()->TrouverNumeroDeNom(String(L<sh::TypeCivilite>(M).Nom));
}

// Only a relation of two paired rows is created.
bool SiToutTraduit(TContexteImport& C, const void*) { return C.ToutTraduit; }

// Only a simulation that belongs to a teacher gets its classes.
bool SiSimulationDeProfesseur(TContexteImport& C, const void* M) {
  const Cardinal simulation = L<as::TypeRelationClasseSimulation>(M).NumeroSimulation;
  const auto* s = C.Importeur.BaseDest().GetTable<as::TXiSimulation>()->Lire(simulation);
  return s && s->NumeroProfesseur != 0;
}

// A course is the school's timetable: it is paired, never created nor
// changed. Its partner is the school's course at the same place, of the
// same class or group, period, status and weeks, when it teaches the same
// subject (else the teacher's entries would land in another subject's
// course). A course whose class, group or subject has no partner has none.
Cardinal CoursDeLaPlaceEtDeLaMatiere(TContexteImport& C, const void* M) {
  if (!C.ArticleSource) return 0;
  const auto& source = L<as::TypeCours>(C.ArticleSource);
  const auto& cle = L<as::TypeCours>(M);
  const auto perdue = [](Cardinal ASource, Cardinal ATraduite) { return ASource != 0 && ATraduite == 0; };
  if (perdue(source.NumeroClasse, cle.NumeroClasse) || perdue(source.NumeroGroupe, cle.NumeroGroupe) ||
      cle.NumeroMatiere == 0 || (cle.NumeroClasse == 0 && cle.NumeroGroupe == 0))
    return 0;
  business::assessment::TBaseVlq vue;
  vue.Cours = C.Importeur.BaseDest().GetTable<as::TXiCours>();
  const Cardinal n = business::assessment::TCours::GetArticleNumero(vue, cle);
  return n != 0 && vue.Cours->Get(n).NumeroMatiere == cle.NumeroMatiere ? n : 0;
}

String Nombre(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

TBaseXiVlq* BaseBrisquet(TContexteImport& C) { return dynamic_cast<TBaseXiVlq*>(C.NetBaseSource.GetBaseXi()); }

// A course of the teacher base as its teacher knows it, for the warnings.
String CoursBrisquet(TBaseXiVlq& ABase, const as::TypeCours& ACours) {
  String t;
  if (const auto* m = ABase.GetTable<sh::TXiMatiere>()->Lire(ACours.NumeroMatiere))
    t += u", Matiere = " + String(m->Libelle);
  if (const auto* c = ABase.GetTable<as::TXiClasse>()->Lire(ACours.NumeroClasse))
    t += u", Classe = " + String(c->Nom);
  else if (const auto* g = ABase.GetTable<as::TXiGroupe>()->Lire(ACours.NumeroGroupe))
    t += u", Groupe = " + String(g->Nom);
  return t + u", Place = " + Nombre(ACours.Place);
}

// A diary entry the school lacks is made on its course's partner, with the
// lesson the teacher wrote in it (the creation takes its title alone). When
// its course is one the school does not have, the entry is reported and left
// out; an entry whose course the teacher base itself lacks is refused.
TRef<IResultat> CreerCahierDeTexte(TContexteImport& C, const void* M, Cardinal& N) {
  const auto& c = L<sl::TypeCahierDeTexte>(M);
  if (c.NumeroCours != 0) {
    auto& service = S<mc::IServiceCahierDeTexte>(C);
    TRef<IResultat> r = service.Creer(String(c.Titre), c.NumeroCours, c.Domaine, N);
    if ((r && r->GetEstUneErreur()) || N == 0 || c.Contenu.empty()) return r;
    if (TRef<IResultat> contenu = service.ModifierContenu(N, c.Contenu)) return contenu;
    return r;
  }
  const Cardinal source = L<sl::TypeCahierDeTexte>(C.ArticleSource).NumeroCours;
  TBaseXiVlq* base = BaseBrisquet(C);
  const auto* cours = base ? base->GetTable<as::TXiCours>()->Lire(source) : nullptr;
  const String article = u"Titre = " + String(c.Titre) + u", NumeroCours dans brisquet = " + Nombre(source);
  if (!cours)
    return TRef<IResultat>(core::NouvelleErreur(
        u"Cahier de textes refus\u00E9, son cours n'est pas dans la base brisquet : [" + article + u"]"));
  return Avertissement(
      u"Cahier de textes non import\u00E9, son cours n'a pas \u00E9t\u00E9 trouv\u00E9 dans Velmare : [" + article +
      CoursBrisquet(*base, *cours) + u"]");
}

// The homework of an entry left out is left out with it; one whose entry
// the teacher base lacks is refused.
TRef<IResultat> CreerTravailAFaire(TContexteImport& C, const void* M, Cardinal& N) {
  const auto& t = L<sl::TypeTravailAFaire>(M);
  if (t.NumeroCahierDeTexte != 0)
    return S<mc::IServiceTravailAFaire>(C).Creer(
        String(t.Libelle), t.Date, Enumere<mc::TypeGenreTravailAFaire>(t.GenreTAF), t.NumeroCahierDeTexte, N);
  const Cardinal source = L<sl::TypeTravailAFaire>(C.ArticleSource).NumeroCahierDeTexte;
  TBaseXiVlq* base = BaseBrisquet(C);
  const String article = u"Libelle = " + String(t.Libelle) + u", NumeroCahierDeTexte dans brisquet = " + Nombre(source);
  if (!base || !base->GetTable<sl::TXiCahierDeTexte>()->Existe(source))
    return TRef<IResultat>(core::NouvelleErreur(
        u"Travail \u00E0 faire refus\u00E9, son cahier de textes n'est pas dans la base brisquet : [" + article +
        u"]"));
  return Avertissement(
      u"Travail \u00E0 faire non import\u00E9, son cahier de textes n'a pas \u00E9t\u00E9 import\u00E9 : [" + article +
      u"]");
}

// The owner teacher is required first: a teacher base without one raises.
void ExigerProprietaire(TContexteImport& C) {
  Cardinal proprietaire = 0;
  core::IgnorerResultat(business::people::TProfesseur::GetNumeroProfesseurProprietaire(C.NetBaseSource, proprietaire),
                        u"the lookup raises when it fails");
}

}  // namespace

const std::vector<TDescriptionImport>& DescriptionsImportCorrespondance() {
  static const std::vector<TDescriptionImport> d = {
      {.FNom = u"TImportBrisquetAutorisationProfesseur", .FClasse = &typeid(sh::TXiAutorisationProfesseur),
       .FOrigineMin = 1, .FOrigineMax = 2, .FCle = {u"Libelle"}, .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetCivilite", .FClasse = &typeid(sh::TXiCivilite), .FOrigineMin = 1, .FOrigineMax = 4,
       .FRecherchePropre = &CiviliteDeNom},
      {.FNom = u"TImportBrisquetClasse", .FClasse = &typeid(as::TXiClasse), .FCle = {u"Nom"}, .FEgaux = {u"Nom"},
       .FParIdent = true, .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetCours", .FClasse = &typeid(as::TXiCours),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiGroupe>(u"NumeroGroupe"),
                        Par<sh::TXiMatiere>(u"NumeroMatiere")},
       .FRecherchePropre = &CoursDeLaPlaceEtDeLaMatiere},
      {.FNom = u"TImportBrisquetEtablissementAccueil", .FClasse = &typeid(sh::TXiEtablissement),
       .FCle = {u"NumeroRNE"}, .FEgaux = {u"NumeroRNE", u"Nom"}},
      {.FNom = u"TImportBrisquetExamenScolaire", .FClasse = &typeid(sh::TXiExamenScolaire), .FOrigineMin = 1,
       .FOrigineMax = 20, .FCle = {u"Abreviation", u"LibelleLong"}, .FEgaux = {u"Abreviation", u"LibelleLong"}},
      {.FNom = u"TImportBrisquetGroupe", .FClasse = &typeid(as::TXiGroupe), .FCle = {u"Nom"}, .FEgaux = {u"Nom"},
       .FParIdent = true, .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetLV1", .FClasse = &typeid(sh::TXiLV1), .FCle = {u"Libelle"}, .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetMaquetteReleve", .FClasse = &typeid(as::TXiMaquetteReleve), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetNature", .FClasse = &typeid(sl::TXiNature), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetOrientation", .FClasse = &typeid(sh::TXiOrientation), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetPeriodeNotation", .FClasse = &typeid(as::TXiPeriodeNotation), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetSecteurDActivite", .FClasse = &typeid(sl::TXiSecteurDActivite),
       .FCle = {u"Libelle"}, .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetZone", .FClasse = &typeid(sh::TXiZone), .FCle = {u"Libelle"}, .FEgaux = {u"Libelle"}},
      {.FNom = u"TImportBrisquetPays", .FClasse = &typeid(sh::TXiPays), .FCle = {u"Nom"}, .FEgaux = {u"Nom"}},
      {.FNom = u"TImportBrisquetObjetDossier", .FClasse = &typeid(sh::TXiObjetDossier),
       .FCle = {u"GenreCategorieDossier", u"Libelle"}, .FEgaux = {u"GenreCategorieDossier", u"Libelle"}},
      {.FNom = u"TImportBrisquetOption", .FClasse = &typeid(sh::TXiOption), .FCle = {u"Option1", u"Option2", u"Option3"},
       .FEgaux = {u"Option1", u"Option2", u"Option3"}},
      {.FNom = u"TImportBrisquetSpecialite", .FClasse = &typeid(sl::TXiSpecialite),
       .FTraductions = {Par<sh::TXiOrientation>(u"NumeroOrientation")}, .FCle = {u"NumeroOrientation", u"Libelle"},
       .FEgaux = {u"NumeroOrientation", u"Libelle"}},
      {.FNom = u"TImportBrisquetRelationClasseEleve", .FClasse = &typeid(as::TXiRelationClasseEleve),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiEleve>(u"NumeroEleve")},
       .FCle = {u"NumeroClasse", u"DateFin", u"NumeroEleve"}, .FEgaux = {u"NumeroClasse", u"NumeroEleve", u"DateFin"}},
      {.FNom = u"TImportBrisquetRelationGroupeEleve", .FClasse = &typeid(as::TXiRelationGroupeEleve),
       .FTraductions = {Par<as::TXiGroupe>(u"NumeroGroupe"), Par<as::TXiEleve>(u"NumeroEleve")},
       .FCle = {u"NumeroGroupe", u"DateFin", u"NumeroEleve"}, .FEgaux = {u"NumeroGroupe", u"NumeroEleve", u"DateFin"}},
      {.FNom = u"TImportBrisquetRelationMatiereEleve", .FClasse = &typeid(as::TXiRelationMatiereEleve),
       .FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiere"), Par<as::TXiEleve>(u"NumeroEleve")},
       .FCle = {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"},
       .FEgaux = {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"}},
      {.FNom = u"TImportBrisquetRelationEleveJeuCoefficient", .FClasse = &typeid(as::TXiRelationEleveJeuCoefficient),
       .FTraductions = {Par<as::TXiEleve>(u"NumeroEleve"), Par<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation")},
       .FCle = {u"NumeroEleve", u"NumeroPeriodeNotation"}, .FEgaux = {u"NumeroEleve", u"NumeroPeriodeNotation"}},
      {.FNom = u"TImportBrisquetRelationEtablissementLV1", .FClasse = &typeid(as::TXiRelationEtablissementLV1),
       .FTraductions = {Par<sh::TXiEtablissement>(u"NumeroEtablissement"), Par<sh::TXiLV1>(u"NumeroLV1")},
       .FCle = {u"NumeroEtablissement", u"NumeroLV1"}, .FEgaux = {u"NumeroEtablissement", u"NumeroLV1"}},
      {.FNom = u"TImportBrisquetRelationExamenScolaireMetaMatiere",
       .FClasse = &typeid(as::TXiRelationExamenScolaireMetaMatiere),
       .FTraductions = {Par<sh::TXiExamenScolaire>(u"NumeroExamenScolaire"),
                        Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere")},
       .FCle = {u"NumeroExamenScolaire", u"NumeroMetaMatiere"},
       .FEgaux = {u"NumeroExamenScolaire", u"NumeroMetaMatiere"}},
      {.FNom = u"TImportBrisquetRelationOptionEtablissement", .FClasse = &typeid(sl::TXiRelationOptionEtablissement),
       .FTraductions = {Par<sl::TXiRelationSpecialiteOption>(u"NumeroRelationSpecialiteOption"),
                        Par<sh::TXiEtablissement>(u"NumeroEtablissement")},
       .FCle = {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"},
       .FEgaux = {u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"}},
      {.FNom = u"TImportBrisquetRelationOrientationEtablissement",
       .FClasse = &typeid(sl::TXiRelationOrientationEtablissement),
       .FTraductions = {Par<sh::TXiOrientation>(u"NumeroOrientation"),
                        Par<sh::TXiEtablissement>(u"NumeroEtablissement")},
       .FCle = {u"NumeroOrientation", u"NumeroEtablissement"}, .FEgaux = {u"NumeroOrientation", u"NumeroEtablissement"}},
      {.FNom = u"TImportBrisquetRelationOrientationNiveau", .FClasse = &typeid(sl::TXiRelationOrientationNiveau),
       .FTraductions = {Par<sh::TXiNiveau>(u"NumeroNiveau"), Par<sh::TXiOrientation>(u"NumeroOrientation")},
       .FCle = {u"NumeroNiveau", u"NumeroOrientation"}, .FEgaux = {u"NumeroNiveau", u"NumeroOrientation"}},
      {.FNom = u"TImportBrisquetRelationSpecialiteEtablissement",
       .FClasse = &typeid(sl::TXiRelationSpecialiteEtablissement),
       .FTraductions = {Par<sl::TXiSpecialite>(u"NumeroSpecialite"), Par<sh::TXiEtablissement>(u"NumeroEtablissement")},
       .FCle = {u"NumeroSpecialite", u"NumeroEtablissement"}, .FEgaux = {u"NumeroSpecialite", u"NumeroEtablissement"}},
      {.FNom = u"TImportBrisquetRelationSpecialiteOption", .FClasse = &typeid(sl::TXiRelationSpecialiteOption),
       .FTraductions = {Par<sl::TXiSpecialite>(u"NumeroSpecialite"), Par<sh::TXiOption>(u"NumeroOption")},
       .FCle = {u"NumeroSpecialite", u"NumeroOption"}, .FEgaux = {u"NumeroSpecialite", u"NumeroOption"}},
  };
  return d;
}

const std::vector<TDescriptionImport>& DescriptionsImportCreation() {
  static const std::vector<TDescriptionImport> d = {
      {.FNom = u"TImportBrisquetActeurDossier", .FClasse = &typeid(sh::TXiActeurDossier), .FCle = {u"Nom"},
       .FEgaux = {u"Nom"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         return S<mc::IServiceActeurDossier>(C).Creer(Contrat<mc::TypeActeurDossier>(L<sh::TypeActeurDossier>(M)), N);
       }},
      {.FNom = u"TImportBrisquetBulletin", .FClasse = &typeid(as::TXiBulletin), .FCle = {u"Nom"}, .FEgaux = {u"Nom"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         return S<mc::IServiceBulletin>(C).Creer(String(L<as::TypeBulletin>(M).Nom), N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetCahierDeTexte", .FClasse = &typeid(sl::TXiCahierDeTexte),
       .FTraductions = {Par<as::TXiCours>(u"NumeroCours")}, .FParIdent = true, .FCreation = &CreerCahierDeTexte},
      {.FNom = u"TImportBrisquetAppreciationGenerique", .FClasse = &typeid(as::TXiAppreciationGenerique),
       .FTraductions = {Par<as::TXiFamilleGenerique>(u"NumeroFamilleGenerique"),
                        Par<sh::TXiProfesseur>(u"NumeroProfesseur")},
       .FCle = {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"}, .FEgaux = {u"Libelle"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& a = L<as::TypeAppreciationGenerique>(M);
         return S<mc::IServiceAppreciationGenerique>(C).Creer(a.NumeroFamilleGenerique, String(a.Libelle),
                                                               a.NumeroProfesseur, N);
       }},
      {.FNom = u"TImportBrisquetFamilleGenerique", .FClasse = &typeid(as::TXiFamilleGenerique),
       .FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur")},
       .FCle = {u"Genre", u"Libelle", u"NumeroProfesseur"}, .FEgaux = {u"Genre", u"Libelle", u"NumeroProfesseur"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& f = L<as::TypeFamilleGenerique>(M);
         return S<mc::IServiceFamilleGenerique>(C).Creer(Enumere<mc::TypeGenreFamilleGenerique>(f.Genre), String(f.Libelle), f.NumeroProfesseur, N);
       }},
      {.FNom = u"TImportBrisquetJeuCoefficient", .FClasse = &typeid(as::TXiJeuCoefficient),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiPeriodeNotation>(u"NumeroPeriodeNotation")},
       .FCle = {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"},
       .FEgaux = {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& j = L<as::TypeJeuCoefficient>(M);
         return S<mc::IServiceJeuCoefficient>(C).Creer(j.NumeroClasse, String(j.Libelle), j.NumeroPeriodeNotation, N);
       },
       .FEResultatEnErreur = true},
      // A subject made here gets the "no colour" value and none of the default sub-subjects.
      {.FNom = u"TImportBrisquetMatiere", .FClasse = &typeid(sh::TXiMatiere),
       .FTraductions = {Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere")}, .FCle = {u"Libelle", u"Code"},
       .FEgaux = {u"Libelle", u"Code"}, .FParIdent = true,
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) -> TRef<IResultat> {
         const auto& m = L<sh::TypeMatiere>(M);
         S<mc::IServiceMatiere>(C).Creer(String(m.Libelle), String(m.Code), m.NumeroMetaMatiere, 65535, false, N, true);
         return {};
       },
       .FEResultatEnErreur = true},
      // The MEF's label and long label are the teacher row's own.
      {.FNom = u"TImportBrisquetMEF", .FClasse = &typeid(sh::TXiMEF), .FCle = {u"Code", u"Code2"},
       .FEgaux = {u"Code", u"Code2"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) -> TRef<IResultat> {
         const auto& m = L<sh::TypeMEF>(M);
         S<mc::IServiceMEF>(C).Creer(String(m.Code), String(m.Code2), String(m.Libelle), String(m.LibelleLong), false, N);
         return {};
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetMetaMatiere", .FClasse = &typeid(sh::TXiMetaMatiere), .FOrigineMin = 1,
       .FOrigineMax = 30, .FCle = {u"Libelle"}, .FEgaux = {u"Libelle"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& m = L<sh::TypeMetaMatiere>(M);
         return S<mc::IServiceMetaMatiere>(C).Creer(String(m.Libelle), String(m.LibelleLong), 0, N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetNiveau", .FClasse = &typeid(sh::TXiNiveau), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         return S<mc::IServiceNiveau>(C).Creer(String(L<sh::TypeNiveau>(M).Libelle), N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetSousMatiere", .FClasse = &typeid(as::TXiSousMatiere),
       .FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiereMere")}, .FCle = {u"NumeroMatiereMere", u"Libelle"},
       .FEgaux = {u"NumeroMatiereMere", u"Libelle"}, .FParIdent = true,
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& s = L<as::TypeSousMatiere>(M);
         return S<mc::IServiceSousMatiere>(C).Creer(s.NumeroMatiereMere, String(s.Libelle), N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetSurMatiere", .FClasse = &typeid(sh::TXiSurMatiere), .FCle = {u"Libelle"},
       .FEgaux = {u"Libelle"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         return S<mc::IServiceSurMatiere>(C).Creer(String(L<sh::TypeSurMatiere>(M).Libelle), N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetTravailAFaire", .FClasse = &typeid(sl::TXiTravailAFaire),
       .FTraductions = {Par<sl::TXiCahierDeTexte>(u"NumeroCahierDeTexte")},
       .FCle = {u"NumeroCahierDeTexte", u"Date", u"Libelle"}, .FEgaux = {u"NumeroCahierDeTexte", u"Date", u"Libelle"},
       .FCreation = &CreerTravailAFaire},
      {.FNom = u"TImportBrisquetRelationClasseMEF", .FClasse = &typeid(as::TXiRelationClasseMEF),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<sh::TXiMEF>(u"NumeroMEF")},
       .FCle = {u"NumeroClasse", u"NumeroMEF"}, .FEgaux = {u"NumeroClasse", u"NumeroMEF"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationClasseMEF>(M);
         return S<mc::IServiceRelationClasseMEF>(C).Creer(r.NumeroClasse, r.NumeroMEF, N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetRelationGroupeClasse", .FClasse = &typeid(as::TXiRelationGroupeClasse),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiGroupe>(u"NumeroGroupe")},
       .FCle = {u"NumeroGroupe", u"NumeroClasse"}, .FEgaux = {u"NumeroGroupe", u"NumeroClasse"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationGroupeClasse>(M);
         return S<mc::IServiceRelationGroupeClasse>(C).AjouterRelationClasseAuGroupe(r.NumeroClasse, r.NumeroGroupe, N);
       },
       .FConditionCreation = &SiToutTraduit},
      {.FNom = u"TImportBrisquetRelationMatiereMEF", .FClasse = &typeid(as::TXiRelationMatiereMEF),
       .FTraductions = {Par<sh::TXiMatiere>(u"NumeroMatiere"), Par<sh::TXiMEF>(u"NumeroMEF")},
       .FCle = {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection"},
       .FEgaux = {u"NumeroMatiere", u"NumeroMEF", u"ModaliteDElection"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationMatiereMEF>(M);
         return S<mc::IServiceRelationMatiereMEF>(C).Creer(r.NumeroMatiere, r.NumeroMEF,
                                                           Enumere<mc::TypeModaliteDElection>(r.ModaliteDElection), N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetRelationNiveauMetaMatiere", .FClasse = &typeid(as::TXiRelationNiveauMetaMatiere),
       .FTraductions = {Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere"), Par<sh::TXiNiveau>(u"NumeroNiveau")},
       .FCle = {u"NumeroMetaMatiere", u"NumeroNiveau"}, .FEgaux = {u"NumeroMetaMatiere", u"NumeroNiveau"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationNiveauMetaMatiere>(M);
         return S<mc::IServiceRelationNiveauMetaMatiere>(C).AffecterNiveauALaMetaMatiere(r.NumeroNiveau,
                                                                                         r.NumeroMetaMatiere, N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetRelationProfMetaMatiere", .FClasse = &typeid(as::TXiRelationProfMetaMatiere),
       .FTraductions = {Par<sh::TXiProfesseur>(u"NumeroProfesseur"), Par<sh::TXiMetaMatiere>(u"NumeroMetaMatiere"),
                        Par<sh::TXiNiveau>(u"NumeroNiveau")},
       .FCle = {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"},
       .FEgaux = {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationProfMetaMatiere>(M);
         return S<mc::IServiceRelationProfMetaMatiere>(C).Creer(r.NumeroProfesseur, r.NumeroMetaMatiere,
                                                                 r.NumeroNiveau, N);
       },
       .FEResultatEnErreur = true},
      {.FNom = u"TImportBrisquetRelationCoursRessource", .FClasse = &typeid(as::TXiRelationCoursRessource),
       .FTraductions = {Par<as::TXiCours>(u"NumeroCours"), Par<sh::TXiProfesseur>(u"NumeroProfesseur")},
       .FPrealable = &ExigerProprietaire,
       .FCle = {u"NumeroCours", u"NumeroProfesseur"}, .FEgaux = {u"NumeroCours", u"NumeroProfesseur"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationCoursRessource>(M);
         return S<mc::IServiceRelationCoursRessource>(C).Creer(r.NumeroCours, r.NumeroProfesseur, N);
       },
       // A link whose course has no partner is left to the school, not made on course 0.
       .FConditionCreation = &SiToutTraduit},
      {.FNom = u"TImportBrisquetRelationClasseSimulation", .FClasse = &typeid(as::TXiRelationClasseSimulation),
       .FTraductions = {Par<as::TXiClasse>(u"NumeroClasse"), Par<as::TXiSimulation>(u"NumeroSimulation")},
       .FCle = {u"NumeroClasse", u"NumeroSimulation"}, .FEgaux = {u"NumeroClasse", u"NumeroSimulation"},
       .FCreation = [](TContexteImport& C, const void* M, Cardinal& N) {
         const auto& r = L<as::TypeRelationClasseSimulation>(M);
         return S<mc::IServiceRelationClasseSimulation>(C).Creer(r.NumeroClasse, r.NumeroSimulation, N);
       },
       .FConditionCreation = &SiSimulationDeProfesseur},
  };
  return d;
}

}  // namespace compare::import
