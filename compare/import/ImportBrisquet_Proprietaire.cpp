// The owner's appraisals, guidance and its comments, coefficients of his
// simulations, notation settings of periods, bonuses, simulations and his
// own record; the helpers every owner importer shares, and the set of them.
#include <algorithm>

#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqProfesseur.h"
#include "business/assessment/VlqMetaMatiere.h"
#include "compare/import/ImportBrisquetProprietaire.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Zone.h"
#include "objectdb/NetBase.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Texte.h"
#include "services/shared/LignesContratsQdr.h"

namespace compare::import {

// ---- shared by the owner importers ----

namespace proprietaire {

TBaseXiVlq& BaseSource(objectdb::TNetBase& ANetBase) {
  objectdb::TBaseXi* x = ANetBase.GetBaseXi();
  if (!x) throw std::runtime_error("la base Brisquet n'a pas de tables");
  return dynamic_cast<TBaseXiVlq&>(*x);
}

namespace {
thread_local TMemoireImport* tMemoireImport = nullptr;
}  // namespace

TMemoireImport::TMemoireImport(objectdb::TNetBase& ANetBaseSource)
    : FNetBaseSource(ANetBaseSource), FPrecedente(tMemoireImport) {
  tMemoireImport = this;
}

TMemoireImport::~TMemoireImport() { tMemoireImport = FPrecedente; }

void Proprietaires(objectdb::TNetBase& ANetBaseSource, Cardinal& ABrisquet, Cardinal& AVelmare) {
  TMemoireImport* memoire = tMemoireImport && &tMemoireImport->FNetBaseSource == &ANetBaseSource ? tMemoireImport
                                                                                                  : nullptr;
  if (memoire && memoire->FProprietaireConnu) {
    ABrisquet = memoire->FBrisquet;
    AVelmare = memoire->FVelmare;
    return;
  }
  core::LeverSiErreur(business::people::TProfesseur::GetNumeroProfesseurProprietaire(ANetBaseSource, ABrisquet,
                                                                                      AVelmare));
  // A failed lookup raised above and is made again by the next row.
  if (memoire) {
    memoire->FBrisquet = ABrisquet;
    memoire->FVelmare = AVelmare;
    memoire->FProprietaireConnu = true;
  }
}

Cardinal Proprietaire(objectdb::TNetBase& ANetBaseSource) {
  Cardinal brisquet = 0, velmare = 0;
  Proprietaires(ANetBaseSource, brisquet, velmare);
  return velmare;
}

namespace {

// The class name of the destination table of AClasse; null when the base has none.
const String* NomTableDest(const TBaseXiVlq& ABase, const std::type_info& AClasse, String& ANom) {
  const objectdb::TXiClientServeur_* t = ABase.GetTable(std::type_index(AClasse));
  if (!t) return nullptr;
  ANom = t->ClassName();
  return &ANom;
}

}  // namespace

Cardinal Traduit(TContexteImport& AContexte, const std::type_info& AClasse, Cardinal ANumero, bool* AOk) {
  const TBaseXiVlq& base = AContexte.Importeur.BaseDest();
  String propre;
  const String* nom = nullptr;
  if (TMemoireImport* m = tMemoireImport) {
    if (m->FBaseDest != &base) {
      m->FBaseDest = &base;
      m->FNomsTables.clear();
    }
    for (const auto& [classe, n] : m->FNomsTables)
      if (classe == &AClasse) nom = &n;
    if (!nom && NomTableDest(base, AClasse, propre)) nom = &m->FNomsTables.emplace_back(&AClasse, propre).second;
  } else {
    nom = NomTableDest(base, AClasse, propre);
  }
  Cardinal d = 0;
  const bool ok = nom && AContexte.Translateur.Translater(*nom, ANumero, d);
  if (AOk) *AOk = ok;
  return ok ? d : 0;
}

bool Enseigne(TImportBrisquetTable& AImporteur, Cardinal AProfesseur, Cardinal AService) {
  if (AProfesseur == 0 || AService == 0) return false;
  return business::assessment::LeProfesseurEnseigneDansLeServiceNumero(
      business::people::VueBaseVlq(AImporteur.BaseDest()), AProfesseur, AService);
}

String NonTrouve(const TImportBrisquetTable& AImporteur, const String& AArticle) {
  return u"Article \u00E0 supprimer non trouv\u00E9. Table " + AImporteur.GetNomClasseXiDest() + u", article [" +
         AArticle + u"]";
}

String Fmt(const String& AModele, std::initializer_list<core::TArgumentFormat> AArguments) {
  return core::FormaterMessage(AModele, AArguments);
}

TRef<IResultat> TImportProprietaire::SupprimerArticleImportBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                                    const void* AArticleSource) {
  return SousRegleExceptions(FSuppressionEResultatEnErreur, [&] {
    if (!AArticleSource) throw std::invalid_argument("article source absent");
    TTranslateurCle aucun;
    TContexteImport contexte{*this, ANetBaseSource, aucun};
    return Supprimer(contexte, AArticleSource);
  });
}

TRef<IResultat> TImportProprietaire::Supprimer(TContexteImport&, const void*) { return {}; }

}  // namespace proprietaire

namespace {

using namespace proprietaire;
namespace sl = model::schoollife;
using services::shared::Enumere;

core::Int64 I(Cardinal A) { return static_cast<core::Int64>(A); }
bool PasErreur(const TRef<IResultat>& R) { return !R || !R->GetEstUneErreur(); }

void Apparier(TImportBrisquetTable& AImporteur, TContexteImport& C, Cardinal ASource, Cardinal ADest) {
  if (ADest != 0) C.Translateur.Ajouter(AImporteur.GetNomClasseXiDest(), ASource, ADest);
}

// A result that is no error, to carry warnings.
void AjouterAvertissement(TRef<IResultat>& AResultat, const String& AMessage) {
  if (!AResultat) AResultat = TRef<IResultat>(core::CreerRef<TVlqResultatImportBrisquet>().Get());
  AResultat->Add(Avertissement(AMessage));
}

// The result becomes that error, or holds it.
void AjouterErreur(TRef<IResultat>& AResultat, const String& AMessage) {
  TRef<IResultat> e(core::NouvelleErreur(AMessage));
  if (!AResultat)
    AResultat = e;
  else
    AResultat->Add(e);
}

// The school-base partner of a teacher-base row, by the comparer of its table; 0 when none.
Cardinal ParComparateur(TImportBrisquetTable& AImporteur, const std::type_info& AClasse, Cardinal ANumeroSource) {
  TRef<IComparateurTable> c;
  Cardinal d = 0;
  if (ANumeroSource == 0 || !AImporteur.Comparateurs().GetComparateurTable(AClasse, c) ||
      !c->RechercheDepuisNumero(ANumeroSource, d, false))
    return 0;
  return d;
}
// The school-base student of a teacher-base student, by his record.
Cardinal EleveParFiche(TImportBrisquetTable& AImporteur, TBaseXiVlq& ASource, Cardinal ANumeroSource) {
  const auto* e = ASource.XiEleve()->Lire(ANumeroSource);
  return e ? bp::TEleve::GetArticleNumero(AImporteur.BaseDest().RangBase(), *e) : 0;
}
Cardinal PeriodeParLibelle(TImportBrisquetTable& AImporteur, TBaseXiVlq& ASource, Cardinal ANumeroSource) {
  const auto* p = ASource.XiPeriodeNotation()->Lire(ANumeroSource);
  return p ? bp::TPeriodeNotation::GetArticleNumero(AImporteur.BaseDest().RangBase(), String(p->Libelle)) : 0;
}

bool EleveExiste(TImportBrisquetTable& AImporteur, Cardinal AEleve) {
  return AEleve != 0 && AImporteur.BaseDest().XiEleve()->Lire(AEleve) != nullptr;
}
// The owner may enter the guidance of that school-base student.
bool PeutSaisirOrientation(TImportBrisquetTable& AImporteur, Cardinal AProfesseur, Cardinal AEleve) {
  if (!EleveExiste(AImporteur, AEleve)) return false;
  return bp::PeutSaisirOrientationEleve(AProfesseur, AImporteur.BaseDest().XiEleve()->NumeroEnIdent(AEleve), false,
                                        true);
}

// ---- appraisals ----

const TDescriptionImport kAppreciation = {
    .FNom = u"TImportBrisquetAppreciation",
    .FClasse = &typeid(as::TXiAppreciation),
    .FTraductions = {{u"NumeroEleve", &typeid(as::TXiEleve)},
                     {u"NumeroClasse", &typeid(as::TXiClasse)},
                     {u"NumeroService", &typeid(as::TXiService)},
                     {u"NumeroPeriodeNotation", &typeid(as::TXiPeriodeNotation)}},
    .FCle = {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"},
    .FEgaux = {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"},
    .FEResultatEnErreur = true};

constexpr Cardinal kRangEvolution = 8;

String SigneEvolution(as::TypeEvolution AEvolution) {
  switch (AEvolution) {
    case as::TypeEvolution::Hausse:
      return u"+";
    case as::TypeEvolution::sTable:
      return u"=";
    case as::TypeEvolution::Baisse:
      return u"-";
    default:
      return {};
  }
}

class TImportBrisquetAppreciation : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TMasque masque(GetXiDest(), A);
    Traduire(C, masque.Get());
    const auto& cle = L<as::TypeAppreciation>(masque.Get());
    if (!AutoriseAppreciation(T, cle.NumeroClasse, cle.NumeroPeriodeNotation, cle.NumeroService)) return {};
    const Cardinal trouve = Rechercher(C, masque.Get());
    TRef<IResultat> resultat;
    const auto genre = bp::TClasse::LaClasseEstDeGenreNotation(cle.NumeroClasse);
    if (!bp::TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(genre, cle.NumeroPeriodeNotation))
      resultat = Avertissement(Fmt(u"Alerte : Incoh\u00E9rence des genres notations de la classe pour "
                                   u"l'appr\u00E9ciation : "
                                   u"GenreNotation %s, NumeroPeriode = %d",
                                   {model::params::QuorvelDescriptionDe(
                                        static_cast<model::params::TypeGenreNotation*>(nullptr))
                                        .NomValeur(static_cast<core::Int64>(genre)),
                                    I(cle.NumeroPeriodeNotation)}));
    auto& service = S<mc::IServiceAppreciation>(C);
    Cardinal numero = trouve;
    TRef<IResultat> r;
    if (trouve != 0) {
      r = cle.Rang == kRangEvolution
              ? service.ModifierEvolution(trouve, Enumere<mc::TypeEvolution>(cle.Evolution))
              : service.ModifierIntitule(trouve, cle.Intitule);
    } else {
      const String texte = cle.Rang == kRangEvolution ? SigneEvolution(cle.Evolution) : cle.Intitule;
      r = service.Creer(cle.NumeroEleve, cle.NumeroClasse, cle.NumeroService, cle.Rang, cle.NumeroPeriodeNotation,
                        texte, numero);
    }
    AjouterAErreur(r, resultat, u"Erreur dans TImportBrisquetAppreciation.ImportDepuisBrisquet");
    if (PasErreur(resultat) && PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return resultat;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TBaseXiVlq& source = BaseSource(C.NetBaseSource);
    const auto& copie = L<as::TypeAppreciation>(A);
    const Cardinal E = EleveParFiche(*this, source, copie.NumeroEleve);
    Cardinal classe = 0;
    if (const auto* c = source.XiClasse()->Lire(copie.NumeroClasse))
      classe = bp::TClasse::GetArticleNumero(BaseDest().RangBase(), String(c->Nom));
    const Cardinal service = ParComparateur(*this, typeid(as::TXiService), copie.NumeroService);
    const Cardinal periode = PeriodeParLibelle(*this, source, copie.NumeroPeriodeNotation);
    if (!AutoriseAppreciation(T, classe, periode, service)) return {};
    const Cardinal trouve = ChercherAvec<as::TypeAppreciation>(C, A, [&](as::TypeAppreciation& m) {
      m.NumeroEleve = E;
      m.NumeroClasse = classe;
      m.NumeroService = service;
      m.NumeroPeriodeNotation = periode;
    });
    if (trouve) return S<mc::IServiceAppreciation>(C).Supprimer(trouve);
    return Avertissement(NonTrouve(*this, Fmt(u"NumeroEleve = %d, NumeroClasse = %d, NumeroService = %d, "
                                              u"NumeroPeriode = %d, Rang = %d",
                                              {I(E), I(classe), I(service), I(periode), I(copie.Rang)})));
  }

 private:
  bool AutoriseAppreciation(Cardinal T, Cardinal AClasse, Cardinal APeriode, Cardinal AService) {
    if (AService != 0 && !bp::DroitAutorisationProfesseur(T) && !Enseigne(*this, T, AService)) return false;
    if (ba::AppreciationClotureePourLaPeriodeEtLaClasse(APeriode, AClasse)) return false;
    if (AService == 0 && !bp::DroitSaisieAutorisationProfesseur(T, true, false)) return false;
    return true;
  }
};

const TDescriptionImport kAppreciationAnnuelle = {
    .FNom = u"TImportBrisquetAppreciationAnnuelle",
    .FClasse = &typeid(as::TXiAppreciationAnnuelle),
    .FTraductions = {{u"NumeroEleve", &typeid(as::TXiEleve)},
                     {u"NumeroNiveau", &typeid(sh::TXiNiveau)},
                     {u"NumeroMetaMatiere", &typeid(sh::TXiMetaMatiere)},
                     {u"NumeroService", &typeid(as::TXiService)}},
    .FCle = {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"},
    .FEgaux = {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"}};

class TImportBrisquetAppreciationAnnuelle : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TMasque masque(GetXiDest(), A);
    Traduire(C, masque.Get());
    auto& cle = *static_cast<as::TypeAppreciationAnnuelle*>(masque.Get());
    if (!EleveExiste(*this, cle.NumeroEleve) || !AutoriseAppreciationAnnuelle(T, cle.NumeroService)) return {};
    const Cardinal trouve = Rechercher(C, masque.Get());
    auto& service = S<mc::IServiceAppreciationAnnuelle>(C);
    Cardinal numero = trouve;
    TRef<IResultat> r;
    if (trouve != 0) {
      r = service.Modifier(trouve, Contrat<mc::TypeAppreciationAnnuelle>(cle));
    } else {
      r = service.Creer(cle.NumeroEleve, cle.NumeroMetaMatiere, cle.NumeroNiveau, cle.NumeroService, cle.Libelle,
                        numero);
    }
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TBaseXiVlq& source = BaseSource(C.NetBaseSource);
    const auto& copie = L<as::TypeAppreciationAnnuelle>(A);
    const Cardinal E = EleveParFiche(*this, source, copie.NumeroEleve);
    Cardinal niveau = 0, meta = 0;
    if (const auto* n = source.XiNiveau()->Lire(copie.NumeroNiveau))
      niveau = bp::TNiveau::GetArticleNumero(BaseDest().RangBase(), String(n->Libelle));
    if (const auto* m = source.XiMetaMatiere()->Lire(copie.NumeroMetaMatiere))
      meta = ba::TMetaMatiere::GetArticleNumero(BaseDest().RangBase(), String(m->Libelle));
    const Cardinal service = ParComparateur(*this, typeid(as::TXiService), copie.NumeroService);
    if (!AutoriseAppreciationAnnuelle(T, service)) return {};
    const Cardinal trouve = ChercherAvec<as::TypeAppreciationAnnuelle>(C, A, [&](as::TypeAppreciationAnnuelle& c) {
      c.NumeroEleve = E;
      c.NumeroNiveau = niveau;
      c.NumeroMetaMatiere = meta;
      c.NumeroService = service;
    });
    if (trouve) return S<mc::IServiceAppreciationAnnuelle>(C).Supprimer(trouve);
    return Avertissement(NonTrouve(
        *this, Fmt(u"NumeroEleve = %d, NumeroNiveau = %d, NumeroMetaMatiere = %d, NumeroService = %d",
                   {I(E), I(niveau), I(meta), I(service)})));
  }

 private:
  bool AutoriseAppreciationAnnuelle(Cardinal T, Cardinal AService) {
    return Enseigne(*this, T, AService) || bp::DroitAutorisationProfesseur(T);
  }
};

// ---- guidance ----

const TDescriptionImport kCommentaireOrientation = {.FNom = u"TImportBrisquetCommentaireOrientation",
                                                    .FClasse = &typeid(sl::TXiCommentaireOrientation),
                                                    .FParIdent = true};

class TImportBrisquetCommentaireOrientation : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    const auto& source = L<sl::TypeCommentaireOrientation>(A);
    const Cardinal E = Traduit(C, typeid(as::TXiEleve), source.NumeroEleve);
    if (!PeutSaisirOrientation(*this, T, E)) return {};
    const Cardinal trouve = Rechercher(C, A);
    auto& service = S<mc::IServiceCommentaireOrientation>(C);
    Cardinal numero = trouve;
    const TRef<IResultat> r = trouve ? service.ModifierLibelle(trouve, String(source.Libelle))
                                     : service.Creer(String(source.Libelle), E, numero);
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    const auto& copie = L<sl::TypeCommentaireOrientation>(A);
    TBaseXiVlq& source = BaseSource(C.NetBaseSource);
    if (!source.XiEleve()->Lire(copie.NumeroEleve)) {
      const String m = Fmt(u"R\u00E9f\u00E9rence de l'eleve num\u00E9ro %d non trouv\u00E9e dans la base brisquet",
                           {I(copie.NumeroEleve)});
      return TRef<IResultat>(core::NouvelleErreur(m));
    }
    const Cardinal E = EleveParFiche(*this, source, copie.NumeroEleve);
    if (!PeutSaisirOrientation(*this, T, E)) return {};
    if (const Cardinal trouve = Rechercher(C, A)) return S<mc::IServiceCommentaireOrientation>(C).Supprimer(trouve);
    return Avertissement(NonTrouve(*this, Fmt(u"Ident = %d", {I(copie.Ident)})));
  }
};

const TDescriptionImport kOrientationEleve = {
    .FNom = u"TImportBrisquetOrientationEleve",
    .FClasse = &typeid(sl::TXiOrientationEleve),
    .FTraductions = {{u"NumeroEleve", &typeid(as::TXiEleve)},
                     {u"NumeroOrientation", &typeid(sh::TXiOrientation)},
                     {u"NumeroSpecialite", &typeid(sl::TXiSpecialite)},
                     {u"NumeroEtablissement", &typeid(sh::TXiEtablissement)},
                     {u"NumeroOption", &typeid(sh::TXiOption)},
                     {u"NumeroCommentaireOrientation", &typeid(sl::TXiCommentaireOrientation)},
                     {u"NumeroZone", &typeid(sh::TXiZone)}},
    .FCle = {u"NumeroEleve", u"GenreOrientation", u"Ordre"},
    .FEgaux = {u"NumeroEleve", u"GenreOrientation", u"Ordre"}};

class TImportBrisquetOrientationEleve : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TMasque masque(GetXiDest(), A);
    Traduire(C, masque.Get());
    auto& ligne = *static_cast<sl::TypeOrientationEleve*>(masque.Get());
    if (!PeutSaisirOrientation(*this, T, ligne.NumeroEleve)) return {};
    const Cardinal trouve = Rechercher(C, masque.Get());
    auto& service = S<mc::IServiceOrientationEleve>(C);
    Cardinal numero = trouve;
    TRef<IResultat> r;
    if (trouve) {
      r = service.Modifier(trouve, Contrat<mc::TypeOrientationEleve>(ligne));
    } else {
      ligne.OrigineSaisie = sl::TypeOrigineSaisieOrientation::OSO_Velmare;
      r = service.CreerSurModele(Contrat<mc::TypeOrientationEleve>(ligne), numero);
    }
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    const auto& copie = L<sl::TypeOrientationEleve>(A);
    const Cardinal E = EleveParFiche(*this, BaseSource(C.NetBaseSource), copie.NumeroEleve);
    if (!PeutSaisirOrientation(*this, T, E)) return {};
    const Cardinal trouve =
        ChercherAvec<sl::TypeOrientationEleve>(C, A, [&](sl::TypeOrientationEleve& o) { o.NumeroEleve = E; });
    if (trouve) return S<mc::IServiceOrientationEleve>(C).Supprimer(trouve);
    return Avertissement(NonTrouve(*this, Fmt(u"NumeroEleve = %d, GenreOrientation = %d, Ordre = %d",
                                              {I(E), static_cast<core::Int64>(copie.GenreOrientation),
                                               I(copie.Ordre)})));
  }
};

// ---- coefficients of the teachers' simulations ----

const TDescriptionImport kCoefficientGeneral = {
    .FNom = u"TImportBrisquetCoefficientGeneral",
    .FClasse = &typeid(as::TXiCoefficientGeneral),
    .FTraductions = {{u"NumeroMatiere", &typeid(sh::TXiMatiere)},
                     {u"NumeroSimulation", &typeid(as::TXiSimulation)},
                     {u"NumeroJeuCoefficient", &typeid(as::TXiJeuCoefficient)},
                     {u"NumeroClasse", &typeid(as::TXiClasse)},
                     {u"NumeroPeriodeNotation", &typeid(as::TXiPeriodeNotation)}},
    .FCle = {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroClasse",
             u"NumeroPeriodeNotation"},
    .FEgaux = {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroClasse",
               u"NumeroPeriodeNotation"}};

class TImportBrisquetCoefficientGeneral : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    TMasque masque(GetXiDest(), A);
    Traduire(C, masque.Get());
    const auto& cle = L<as::TypeCoefficientGeneral>(masque.Get());
    const auto* simulation = BaseDest().XiSimulation()->Lire(cle.NumeroSimulation);
    if (!simulation || simulation->NumeroProfesseur == 0) return {};
    const Cardinal trouve = Rechercher(C, masque.Get());
    auto& service = S<mc::IServiceCoefficientGeneral>(C);
    Cardinal numero = trouve;
    const TRef<IResultat> r =
        trouve ? service.ModifierValeurCoefficient(trouve, cle.Coefficient)
               : service.Creer(cle.NumeroMatiere, cle.NumeroSimulation, cle.NumeroJeuCoefficient, cle.NumeroClasse,
                               cle.Coefficient, cle.NumeroPeriodeNotation, numero);
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }
};

// ---- notation settings and bonuses ----

const TDescriptionImport kRelationPeriodeNotationClasse = {
    .FNom = u"TImportBrisquetRelationPeriodeNotationClasse",
    .FClasse = &typeid(as::TXiRelationPeriodeNotationClasse),
    .FCle = {u"NumeroClasse", u"NumeroPeriodeNotation"},
    .FEgaux = {u"NumeroClasse", u"NumeroPeriodeNotation"}};

class TImportBrisquetRelationPeriodeNotationClasse : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    as::TypeRelationPeriodeNotationClasse ligne = L<as::TypeRelationPeriodeNotationClasse>(A);
    bool periodeTraduite = false;
    ligne.NumeroClasse = Traduit(C, typeid(as::TXiClasse), ligne.NumeroClasse);
    ligne.NumeroPeriodeNotation =
        Traduit(C, typeid(as::TXiPeriodeNotation), ligne.NumeroPeriodeNotation, &periodeTraduite);
    const Cardinal trouve = Rechercher(C, &ligne);
    if (trouve == 0) return {};
    const auto* dest = BaseDest().XiRelationPeriodeNotationClasse()->Lire(trouve);
    if ((periodeTraduite && dest->NoteCloturee) ||
        !BaseDest().XiClasse()->EstProfPrincipalDeLaClasse(ligne.NumeroClasse, T))
      return {};
    auto& service = S<mc::IServiceRelationPeriodeNotationClasse>(C);
    TRef<IResultat> resultat;
    AjouterAErreur(service.ModifierArrondi(trouve, Enumere<mc::TypeArrondi>(ligne.Arrondi)), resultat,
                   u"Echec de modification du champ Arrondi");
    AjouterAErreur(service.ModifierCoefficient(trouve, ligne.Coefficient), resultat,
                   u"Echec de modification du champ Coefficient");
    if (PasErreur(resultat)) Apparier(*this, C, ANumeroSource, trouve);
    return resultat;
  }
};

const TDescriptionImport kRelationPeriodeNotationService = {
    .FNom = u"TImportBrisquetRelationPeriodeNotationService",
    .FClasse = &typeid(as::TXiRelationPeriodeNotationService),
    .FCle = {u"NumeroPeriodeNotation", u"NumeroService"},
    .FEgaux = {u"NumeroPeriodeNotation", u"NumeroService"}};

class TImportBrisquetRelationPeriodeNotationService : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    as::TypeRelationPeriodeNotationService ligne = L<as::TypeRelationPeriodeNotationService>(A);
    bool periodeTraduite = false, serviceTraduit = false;
    ligne.NumeroPeriodeNotation =
        Traduit(C, typeid(as::TXiPeriodeNotation), ligne.NumeroPeriodeNotation, &periodeTraduite);
    ligne.NumeroService = Traduit(C, typeid(as::TXiService), ligne.NumeroService, &serviceTraduit);
    const Cardinal trouve = Rechercher(C, &ligne);
    const bool autorise =
        serviceTraduit && Enseigne(*this, T, ligne.NumeroService) &&
        (!periodeTraduite || !ba::NotationClotureePourLaPeriodeEtLeService(ligne.NumeroPeriodeNotation,
                                                                          ligne.NumeroService));
    auto& service = S<mc::IServiceRelationPeriodeNotationService>(C);
    TRef<IResultat> r;
    Cardinal numero = trouve;
    if (autorise)
      r = trouve ? service.Modifier(trouve, Contrat<mc::TypeRelationPeriodeNotationService>(ligne))
                 : service.CreerSurModele(Contrat<mc::TypeRelationPeriodeNotationService>(ligne), numero);
    if (trouve != 0 || (autorise && PasErreur(r))) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }
};

const TDescriptionImport kRelationEleveService = {
    .FNom = u"TImportBrisquetRelationEleveService",
    .FClasse = &typeid(as::TXiRelationEleveService),
    .FCle = {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"},
    .FEgaux = {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"}};

class TImportBrisquetRelationEleveService : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    as::TypeRelationEleveService ligne = L<as::TypeRelationEleveService>(A);
    // A bonus above the school's scale is brought down to it.
    const as::TypeNote bareme = ba::TCalculMoyenne::GetBaremeNotation();
    if (ba::EstUneNote(ligne.Bonus) && ligne.Bonus > bareme) ligne.Bonus = bareme;
    bool relationTraduite = false;
    ligne.NumeroRelationPeriodeNotationService = Traduit(C, typeid(as::TXiRelationPeriodeNotationService),
                                                         ligne.NumeroRelationPeriodeNotationService, &relationTraduite);
    // Most rows are other teachers' services: refused before the student's
    // translation and the search, which change nothing.
    if (relationTraduite) {
      const auto* pns = BaseDest().XiRelationPeriodeNotationService()->Lire(ligne.NumeroRelationPeriodeNotationService);
      const bool autorise = pns && Enseigne(*this, T, pns->NumeroService) &&
                            !ba::NotationClotureePourLaPeriodeEtLeService(pns->NumeroPeriodeNotation, pns->NumeroService);
      if (!autorise) return {};
    }
    ligne.NumeroEleve = Traduit(C, typeid(as::TXiEleve), ligne.NumeroEleve);
    const Cardinal trouve = Rechercher(C, &ligne);
    auto& service = S<mc::IServiceRelationEleveService>(C);
    Cardinal numero = trouve;
    TRef<IResultat> r;
    if (trouve) {
      core::IgnorerResultat(service.ModifierBonus(trouve, ligne.Bonus), u"the bonus is not reported");
    } else if (EleveExiste(*this, ligne.NumeroEleve)) {
      r = service.Creer(ligne.NumeroEleve, ligne.NumeroRelationPeriodeNotationService, ligne.Bonus, numero);
    }
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }

  TRef<IResultat> Supprimer(TContexteImport& C, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    TBaseXiVlq& source = BaseSource(C.NetBaseSource);
    const auto& copie = L<as::TypeRelationEleveService>(A);
    const Cardinal E = EleveParFiche(*this, source, copie.NumeroEleve);
    Cardinal periode = 0, serviceDest = 0;
    if (const auto* pns = source.XiRelationPeriodeNotationService()->Lire(copie.NumeroRelationPeriodeNotationService)) {
      periode = PeriodeParLibelle(*this, source, pns->NumeroPeriodeNotation);
      serviceDest = ParComparateur(*this, typeid(as::TXiService), pns->NumeroService);
    }
    const Cardinal relation =
        BaseDest().XiRelationPeriodeNotationService()->NumeroArticleDePeriodeNotationEtService(periode, serviceDest);
    if (!Enseigne(*this, T, serviceDest) || ba::NotationClotureePourLaPeriodeEtLeService(periode, serviceDest))
      return {};
    const Cardinal trouve = ChercherAvec<as::TypeRelationEleveService>(C, A, [&](as::TypeRelationEleveService& r) {
      r.NumeroEleve = E;
      r.NumeroRelationPeriodeNotationService = relation;
    });
    if (trouve) return S<mc::IServiceRelationEleveService>(C).Supprimer(trouve);
    return Avertissement(
        NonTrouve(*this, Fmt(u"NumeroEleve = %d, NumeroRelationPeriodeService = %d", {I(E), I(relation)})));
  }
};

// ---- simulations ----

const TDescriptionImport kSimulation = {.FNom = u"TImportBrisquetSimulation",
                                        .FClasse = &typeid(as::TXiSimulation),
                                        .FCle = {u"NumeroProfesseur", u"Libelle"},
                                        .FEgaux = {u"NumeroProfesseur", u"Libelle"}};

// Only the owner's simulations are created; their deletion is the
// reference importer's, which this one holds.
class TImportBrisquetSimulation : public TImportProprietaire {
 public:
  TImportBrisquetSimulation(objectdb::TXiClientServeur_& AXi, TComparateurBasesVLQ& AC,
                            std::unique_ptr<TImportBrisquetTable> ASuppression)
      : TImportProprietaire(kSimulation, AXi, AC), FSuppression(std::move(ASuppression)) {}
  TRef<IResultat> SupprimerArticleImportBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                 const void* AArticleSource) override {
    return FSuppression ? FSuppression->SupprimerArticleImportBrisquet(ANetBaseSource, AArticleSource)
                        : TRef<IResultat>();
  }

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const Cardinal T = Proprietaire(C.NetBaseSource);
    as::TypeSimulation ligne = L<as::TypeSimulation>(A);
    ligne.NumeroProfesseur = Traduit(C, typeid(sh::TXiProfesseur), ligne.NumeroProfesseur);
    Cardinal numero = Rechercher(C, &ligne);
    TRef<IResultat> r;
    if (numero == 0) {
      if (ligne.NumeroProfesseur == 0 || ligne.NumeroProfesseur != T) return {};
      r = S<mc::IServiceSimulation>(C).Creer(T, String(ligne.Libelle), numero);
    }
    if (PasErreur(r)) Apparier(*this, C, ANumeroSource, numero);
    return r;
  }

 private:
  std::unique_ptr<TImportBrisquetTable> FSuppression;
};

// ---- the owner's record ----

const TDescriptionImport kProfesseur = {.FNom = u"TImportBrisquetProfesseur",
                                        .FClasse = &typeid(sh::TXiProfesseur),
                                        .FCle = {u"Nom", u"Prenom"},
                                        .FEgaux = {u"Nom", u"Prenom"},
                                        .FParIdent = true,
                                        .FEResultatEnErreur = true};

class TImportBrisquetProfesseur : public TImportProprietaire {
 public:
  using TImportProprietaire::TImportProprietaire;

 protected:
  TRef<IResultat> Importer(TContexteImport& C, Cardinal ANumeroSource, const void* A) override {
    const auto& source = L<sh::TypeProfesseur>(A);
    TBaseXiVlq& base = BaseSource(C.NetBaseSource);
    const bool estProprietaire =
        base.ParametresPropriete() && source.Ident != 0 &&
        source.Ident == base.ParametresPropriete()->ProfesseurProprietaire();
    auto& service = S<mc::IServiceProfesseur>(C);
    TRef<IResultat> resultat;
    Cardinal F = Rechercher(C, A);
    if (F != 0) {
      if (estProprietaire) {
        try {
          sh::TypeProfesseur ligne = *BaseDest().XiProfesseur()->Lire(F);
          ligne.NumeroGeneration = std::max(ligne.NumeroGeneration, source.NumeroGeneration);
          service.ModifierSurModele(F, Contrat<mc::TypeProfesseur>(ligne), false);
          if (const auto* auth = base.XiAuthentifiant()->Lire(source.NumeroAuthentifiantBrisquet))
            service.ModifierMotDePasseBrisquet(F, core::MotDePasseCrypteVersHexa(auth->MotDePasse), auth->MasquerMDP);
        } catch (const std::exception&) {
          AjouterErreur(resultat,
                        Fmt(u"TNetProfesseur.ImportDepuisBrisquet, modification du professeur num\u00E9ro %d", {I(F)}));
        }
      }
    } else if (estProprietaire) {
      try {
        service.Creer(String(source.Nom), String(source.Prenom), F);
      } catch (const std::exception&) {
        AjouterErreur(resultat,
                      Fmt(u"TNetProfesseur.ImportDepuisBrisquet, cr\u00E9ation du professeur num\u00E9ro %d", {I(F)}));
      }
    }
    if (PasErreur(resultat)) Apparier(*this, C, ANumeroSource, F);
    return resultat;
  }
};

}  // namespace

TImportateurs CreerImportateursProprietaire(TComparateurBasesVLQ& AComparateurs) {
  TBaseXiVlq& dest = AComparateurs.BaseXiVlqDest();
  TImportateurs r;
  AjouterImportateursDevoirsEtServices(r, AComparateurs);
  auto ajouter = [&]<class Imp, class X>(const TDescriptionImport& ADescription) {
    if (auto* t = dest.GetTable(typeid(X))) r[typeid(X)] = std::make_unique<Imp>(ADescription, *t, AComparateurs);
  };
  ajouter.template operator()<TImportBrisquetAppreciation, as::TXiAppreciation>(kAppreciation);
  ajouter.template operator()<TImportBrisquetAppreciationAnnuelle, as::TXiAppreciationAnnuelle>(kAppreciationAnnuelle);
  ajouter.template operator()<TImportBrisquetCommentaireOrientation, sl::TXiCommentaireOrientation>(
      kCommentaireOrientation);
  ajouter.template operator()<TImportBrisquetOrientationEleve, sl::TXiOrientationEleve>(kOrientationEleve);
  ajouter.template operator()<TImportBrisquetCoefficientGeneral, as::TXiCoefficientGeneral>(kCoefficientGeneral);
  ajouter.template operator()<TImportBrisquetRelationPeriodeNotationClasse, as::TXiRelationPeriodeNotationClasse>(
      kRelationPeriodeNotationClasse);
  ajouter.template operator()<TImportBrisquetRelationPeriodeNotationService, as::TXiRelationPeriodeNotationService>(
      kRelationPeriodeNotationService);
  ajouter.template operator()<TImportBrisquetRelationEleveService, as::TXiRelationEleveService>(kRelationEleveService);
  ajouter.template operator()<TImportBrisquetProfesseur, sh::TXiProfesseur>(kProfesseur);
  if (auto* t = dest.GetTable(typeid(as::TXiSimulation))) {
    // The reference set's simulation importer, for the deletions.
    TImportateurs references = CreerImportateursReferencesEtStructure(AComparateurs);
    std::unique_ptr<TImportBrisquetTable> suppression;
    if (auto it = references.find(typeid(as::TXiSimulation)); it != references.end())
      suppression = std::move(it->second);
    r[typeid(as::TXiSimulation)] =
        std::make_unique<TImportBrisquetSimulation>(*t, AComparateurs, std::move(suppression));
  }
  return r;
}

const std::vector<const std::type_info*>& OrdreImportProprietaire() {
  static const std::vector<const std::type_info*> o = {
      &typeid(sh::TXiProfesseur),
      &typeid(as::TXiSimulation),
      &typeid(as::TXiCoefficientGeneral),
      &typeid(as::TXiService),
      &typeid(as::TXiRelationPeriodeNotationClasse),
      &typeid(as::TXiRelationPeriodeNotationService),
      &typeid(as::TXiRelationEleveService),
      &typeid(as::TXiDevoir),
      &typeid(as::TXiRelationDevoirService),
      &typeid(as::TXiNoteDEleve),
      &typeid(as::TXiAppreciation),
      &typeid(as::TXiAppreciationAnnuelle),
      &typeid(sl::TXiCommentaireOrientation),
      &typeid(sl::TXiOrientationEleve),
  };
  return o;
}

}  // namespace compare::import
