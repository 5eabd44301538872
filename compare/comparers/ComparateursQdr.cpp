#include "compare/comparers/ComparateursQdr.h"

#include <cstring>
#include <type_traits>

#include "business/assessment/VlqMetaMatiere.h"
#include "business/people/VlqCivilite.h"
#include "business/people/VlqDomaineProfessionnel.h"
#include "compare/comparers/TextesComparaison.h"
#include "compare/comparers/VlqDepartement.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/RechercheNoms.h"

namespace compare {

namespace sh = model::shared;

namespace {

template <class X>
using TLigneDe = std::remove_cvref_t<decltype(*std::declval<X&>().Lire(0))>;

// The source row read, then ACle's lookup in the destination table.
template <auto ATable, auto ACle>
std::optional<Cardinal> ParCle(TBaseXiQdr& ASrc, TBaseXiQdr& ADest, Cardinal ANumeroSrc, bool AAuxAccentsPre) {
  auto* src = (ASrc.*ATable)();
  auto* dest = (ADest.*ATable)();
  TLigneDe<std::remove_pointer_t<decltype(src)>> ligne{};
  if (!src || !src->TryGet(ANumeroSrc, ligne)) return std::nullopt;
  return dest ? ACle(ADest, *dest, ligne, AAuxAccentsPre) : 0;
}

// The first row of the named index whose key fields all equal the source row's.
template <auto ATable, auto AIndex>
std::optional<Cardinal> ParIndex(TBaseXiQdr& ASrc, TBaseXiQdr& ADest, Cardinal ANumeroSrc, bool) {
  auto* src = (ASrc.*ATable)();
  auto* dest = (ADest.*ATable)();
  TLigneDe<std::remove_pointer_t<decltype(src)>> ligne{};
  if (!src || !src->TryGet(ANumeroSrc, ligne)) return std::nullopt;
  return dest ? (dest->*AIndex)()->TrouverNumero(ligne, 0) : 0;
}

Cardinal ActeurDeNom(TBaseXiQdr&, sh::TXiActeurDossier& ADest, const sh::TypeActeurDossier& A, bool AAccents) {
  return ADest.TrouverNumeroDeNom(A.Nom, AAccents);
}
Cardinal DepartementDeCode(TBaseXiQdr& ABase, sh::TXiDepartement&, const sh::TypeDepartement& A, bool) {
  return TDepartement::GetArticleNumero(ABase.RangBase(), A.Code);
}
Cardinal DomaineDeLibelle(TBaseXiQdr& ABase, sh::TXiDomaineProfessionnel&, const sh::TypeDomaineProfessionnel& A,
                          bool) {
  return business::people::TDomaineProfessionnel::GetArticleNumero(ABase.RangBase(), A.Libelle);
}
Cardinal FonctionDeNom(TBaseXiQdr&, sh::TXiFonctionPersonnel& ADest, const sh::TypeFonctionPersonnel& A, bool) {
  return ADest.NumeroArticleDeNom(A.Nom);
}
Cardinal ObjetDeGenreEtLibelle(TBaseXiQdr&, sh::TXiObjetDossier& ADest, const sh::TypeObjetDossier& A,
                               bool AAccents) {
  return ADest.TrouverNumeroDeGenreEtLibelle(A.GenreCategorieDossier, A.Libelle, AAccents);
}
Cardinal PilierDeCode(TBaseXiQdr&, sh::TXiPilierDeCompetence& ADest, const sh::TypePilierDeCompetence& A,
                      bool AAccents) {
  return ADest.GetNumeroParCode(A.Code, AAccents);
}

using B = TBaseXiQdr;

}  // namespace

const std::vector<TDescripteurComparateur>& DescripteursComparateursQdr() {
  static const std::vector<TDescripteurComparateur> d = {
      {u"TComparateurActeurDossier", typeid(sh::TXiActeurDossier), &ParCle<&B::XiActeurDossier, &ActeurDeNom>, true},
      {u"TComparateurAutorisationPersonnel", typeid(sh::TXiAutorisationPersonnel),
       &ParIndex<&B::XiAutorisationPersonnel, &sh::TXiAutorisationPersonnel::IndexParLibelle>, false},
      {u"TComparateurClasseHistorique", typeid(sh::TXiClasseHistorique),
       &ParIndex<&B::XiClasseHistorique, &sh::TXiClasseHistorique::IndexParNom>, false},
      {u"TComparateurCompetence", typeid(sh::TXiCompetence),
       &ParIndex<&B::XiCompetence, &sh::TXiCompetence::IndexParIdCompetence>, false},
      {u"TComparateurControleDemiPension", typeid(sh::TXiControleDemiPension),
       &ParIndex<&B::XiControleDemiPension, &sh::TXiControleDemiPension::IndexParDate>, false},
      {u"TComparateurDepartement", typeid(sh::TXiDepartement), &ParCle<&B::XiDepartement, &DepartementDeCode>, true},
      {u"TComparateurDomaineProfessionnel", typeid(sh::TXiDomaineProfessionnel),
       &ParCle<&B::XiDomaineProfessionnel, &DomaineDeLibelle>, true},
      {u"TComparateurElementPilierDeCompetence", typeid(sh::TXiElementPilierDeCompetence), nullptr, false},
      {u"TComparateurEleveHistorique", typeid(sh::TXiEleveHistorique),
       &ParIndex<&B::XiEleveHistorique, &sh::TXiEleveHistorique::IndexParNomPrenomEtdateDeNaissance>, false},
      {u"TComparateurFonctionPersonnel", typeid(sh::TXiFonctionPersonnel),
       &ParCle<&B::XiFonctionPersonnel, &FonctionDeNom>, false},
      {u"TComparateurInspecteurPedagogique", typeid(sh::TXiInspecteurPedagogique),
       &ParIndex<&B::XiInspecteurPedagogique, &sh::TXiInspecteurPedagogique::IndexParNomEtPrenom>, false},
      {u"TComparateurObjetDossier", typeid(sh::TXiObjetDossier), &ParCle<&B::XiObjetDossier, &ObjetDeGenreEtLibelle>,
       true},
      {u"TComparateurPilierDeCompetence", typeid(sh::TXiPilierDeCompetence),
       &ParCle<&B::XiPilierDeCompetence, &PilierDeCode>, true},
      {u"TComparateurProfesseurHistorique", typeid(sh::TXiProfesseurHistorique),
       &ParIndex<&B::XiProfesseurHistorique, &sh::TXiProfesseurHistorique::IndexParNomEtPrenom>, false},
  };
  return d;
}

bool TComparateurParDescripteur::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                                                       bool AReferenceNulleOK) {
  if (!FDescripteur.FRecherche) return false;
  return Reponse(FDescripteur.FRecherche(FBaseXiSrc, FBaseXiDest, ANumeroSrc, FDescripteur.FAuxAccentsPre),
                 ANumeroSrc, ANumeroDest, AReferenceNulleOK);
}

// ---------------------------------------------------------------------------

namespace {

// A built-in row (an origin other than the user's) by the first row of its
// origin; when that gives nothing, or for a user row, by its name.
template <class X, class FNom>
std::optional<Cardinal> ParOrigineSinonNom(X* ASrc, X& ADest, Cardinal ANumeroSrc, FNom ANumeroDeNom) {
  TLigneDe<X> ligne;
  if (!ASrc->TryGet(ANumeroSrc, ligne)) return std::nullopt;
  Cardinal n = 0;
  if (ligne.OrigineCreation != decltype(ligne.OrigineCreation){})
    n = ADest.IndexParOrigineCreationSaufUtilisateur()->TrouverNumero(ligne, 1);
  return n != 0 ? n : ANumeroDeNom(ADest, ligne);
}

}  // namespace

bool TComparateurCivilite::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) {
  return Reponse(ParOrigineSinonNom(FBaseXiSrc.XiCivilite(), *FBaseXiDest.XiCivilite(), ANumeroSrc,
                                    [](sh::TXiCivilite& ADest, const sh::TypeCivilite& A) {
                                      return business::people::TCivilite::NumeroDeNomSansAccents(ADest, A.Nom);
                                    }),
                 ANumeroSrc, ANumeroDest, AReferenceNulleOK);
}

bool TComparateurNiveau::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) {
  return Reponse(ParOrigineSinonNom(FBaseXiSrc.XiNiveau(), *FBaseXiDest.XiNiveau(), ANumeroSrc,
                                    [](sh::TXiNiveau& ADest, const sh::TypeNiveau& A) {
                                      return ADest.GetNumeroNiveauDeLibelle(A.Libelle);
                                    }),
                 ANumeroSrc, ANumeroDest, AReferenceNulleOK);
}

bool TComparateurNiveau::ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  sh::TypeNiveau n1{}, n2{};
  if (ANumero1 != 0) n1 = FBaseXiSrc.XiNiveau()->Get(ANumero1);
  if (ANumero2 != 0) n2 = FBaseXiDest.XiNiveau()->Get(ANumero2);
  AErreur.Reset();
  if (sh::NomsEgauxSansAccents(sh::ReduireEnAscii(n1.Libelle), sh::ReduireEnAscii(n2.Libelle))) return true;
  AErreur = core::NouvelleErreur(u"Les Niveaux sont différents (" + n1.Libelle + u" <> " + n2.Libelle + u")");
  return false;
}

// ---------------------------------------------------------------------------

bool TComparateurMetaMatiere::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                                                    bool AReferenceNulleOK) {
  sh::TypeMetaMatiere ligne;
  if (!FBaseXiSrc.XiMetaMatiere()->TryGet(ANumeroSrc, ligne))
    return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
  ANumeroDest = business::assessment::TMetaMatiere::GetArticleNumero(FBaseXiDest.RangBase(), ligne.Libelle);
  return ANumeroDest != 0;
}

bool TComparateurMetaMatiere::ComparerCleUnique(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  const sh::TypeMetaMatiere m1 = FBaseXiSrc.XiMetaMatiere()->Get(ANumero1);
  const sh::TypeMetaMatiere m2 = FBaseXiDest.XiMetaMatiere()->Get(ANumero2);
  AErreur.Reset();
  if (FBaseXiSrc.XiMetaMatiere()->IndexParLibelle()->ComparaisonArticles_(&m1, &m2, 1) == 0) return true;
  String i1, i2;
  InfosErreur(ANumero1, kBaseSource, i1);
  InfosErreur(ANumero2, kBaseDest, i2);
  AErreur = core::NouvelleErreur(u"Les MetaMatiere sont différentes : (" + i1 + u") <>  (" + i2 + u")");
  return false;
}

void TComparateurMetaMatiere::CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) {
  const sh::TypeMetaMatiere m = FBaseXiSrc.XiMetaMatiere()->Get(ANumeroSrc);
  AErreur = core::NouvelleErreur(String(kEnteteNonTrouve) + Decimal(m.Ident) + u"\r\n" + u"   Article.Libelle = " +
                                 String(m.Libelle) + u"\r\n" + u"   Article.LibelleLong = " + String(m.LibelleLong) +
                                 u"\r\n" + u"   Article.Ordre = " + Decimal(m.Ordre) + u"\r\n");
}

void TComparateurMetaMatiere::InfosErreur(Cardinal ANumeroSrc, const String& ATypeBase, String& AInfos) {
  AInfos.clear();
  TBaseXiQdr* base = GetBaseXi(ATypeBase);
  sh::TypeMetaMatiere m;
  if (base && base->XiMetaMatiere()->TryGet(ANumeroSrc, m)) AInfos = m.Libelle;
}

// ---------------------------------------------------------------------------

bool TComparateurLieuDossier::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                                                    bool AReferenceNulleOK) {
  sh::TypeLieuDossier ligne;
  if (!FBaseXiSrc.XiLieuDossier()->TryGet(ANumeroSrc, ligne))
    return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
  ANumeroDest = FBaseXiDest.XiLieuDossier()->IndexParGenreEtNom()->TrouverNumero(ligne, 0);
  return ANumeroDest != 0;
}

void TComparateurLieuDossier::CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) {
  const sh::TypeLieuDossier l = FBaseXiSrc.XiLieuDossier()->Get(ANumeroSrc);
  const String origine = core::DescriptionDe<sh::TypeOrigineCreationLieuDossier>().NomValeur(
      static_cast<core::Int64>(l.OrigineCreation));
  const String genre =
      core::DescriptionDe<sh::TypeGenreLieuDossier>().NomValeur(static_cast<core::Int64>(l.GenreLieu));
  AErreur = core::NouvelleErreur(String(kEnteteNonTrouve) + Decimal(l.Ident) + u"\r\n" + u"   Article.OrigineCreation = " +
                                 origine + u"\r\n" + u"   Article.GenreLieu = " + genre + u"\r\n" +
                                 u"   Article.Nom = " + l.Nom + u"\r\n");
}

// ---------------------------------------------------------------------------

bool TComparateurPersonnel::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest, bool AReferenceNulleOK) {
  sh::TypePersonnel ligne;
  if (!FBaseXiSrc.XiPersonnel()->TryGet(ANumeroSrc, ligne)) return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
  TRef<IComparateurTable> fonctions;
  Cardinal fonction = 0;
  if (!FComparateurs || !FComparateurs->GetComparateurTable(typeid(sh::TXiFonctionPersonnel), fonctions) ||
      !fonctions || !fonctions->RechercheDepuisNumero(ligne.NumeroFonction, fonction, false))
    return false;
  ligne.NumeroFonction = fonction;
  ANumeroDest = FBaseXiDest.XiPersonnel()->IndexParFonctionNomEtPrenom()->TrouverNumero(ligne, 0);
  return ANumeroDest != 0;
}

bool TComparateurInternetEvenement::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                                                          bool AReferenceNulleOK) {
  sh::TypeInternetEvenement ligne;
  if (!FBaseXiSrc.XiInternetEvenement()->TryGet(ANumeroSrc, ligne))
    return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
  sh::TXiInternetEvenement& dest = *FBaseXiDest.XiInternetEvenement();
  const Cardinal n = dest.IndexParDateDeDebut()->TrouverNumero(ligne, 0);
  const sh::TypeInternetEvenement* e = dest.Lire(n);
  const bool meme = e && e->DateDeDebut == ligne.DateDeDebut && e->DateDeFin == ligne.DateDeFin &&
                    e->HeureDeDebut == ligne.HeureDeDebut && e->HeureDeFin == ligne.HeureDeFin &&
                    std::memcmp(&e->Titre, &ligne.Titre, sizeof(ligne.Titre)) == 0;
  ANumeroDest = meme ? n : 0;
  return meme;
}

// ---------------------------------------------------------------------------

void CreerComparateursQdr(TComparateurBasesQdr& AComparateurs, TComparateursTables& AComparateursTables) {
  TBaseXiQdr& src = AComparateurs.BaseXiSrc();
  TBaseXiQdr& dest = AComparateurs.BaseXiDest();
  for (const TDescripteurComparateur& d : DescripteursComparateursQdr())
    AComparateursTables[d.FClasse] = core::Creer<TComparateurParDescripteur>(d, &AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiResponsable)] = core::Creer<TComparateurResponsable>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiCivilite)] = core::Creer<TComparateurCivilite>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiNiveau)] = core::Creer<TComparateurNiveau>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiMetaMatiere)] = core::Creer<TComparateurMetaMatiere>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiLieuDossier)] = core::Creer<TComparateurLieuDossier>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiPersonnel)] = core::Creer<TComparateurPersonnel>(&AComparateurs, src, dest);
  AComparateursTables[typeid(sh::TXiInternetEvenement)] =
      core::Creer<TComparateurInternetEvenement>(&AComparateurs, src, dest);
}

}  // namespace compare
