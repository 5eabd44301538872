#include "formats/shared/NetTableQdr_GEP.h"

#include <type_traits>

#include "formats/shared/NetBaseQdr.h"
#include "model/shared/TableQdr_Discipline.h"

namespace formats::shared {

namespace {

using model::shared::TXiAlternanceGEP;
using model::shared::TXiConstanteGEP;
using model::shared::TXiContrat;
using model::shared::TXiDiscipline;
using model::shared::TXiDisciplineGEP;
using model::shared::TXiDivisionGEP;
using model::shared::TXiEtablissementBase;
using model::shared::TXiGroupeGEP;
using model::shared::TXiMatiere;
using model::shared::TXiMatiereGEP;
using model::shared::TXiMEFGEP;
using model::shared::TXiMEFStat4GEP;
using model::shared::TXiModaliteGEP;
using model::shared::TXiProfesseurGEP;
using model::shared::TXiRelationMatiereMatiereGEP;
using model::shared::TXiSalleGEP;
using model::shared::TypeRessourceProfesseur;
using P = TypeProduitQuorvel;

QUORVEL_TAILLE_BRUTE(TypeNetAlternanceGEP);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEP, Code, 4);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEP, Numerateur, 12);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEP, CodeOfficiel, 16);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEP, LibelleCourt, 20);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEP, LibelleLong, 42);
QUORVEL_TAILLE_BRUTE(TypeNetAlternanceGEPZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1600, LibelleLong, 42);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1600, Traite, 124);
QUORVEL_TAILLE_BRUTE(TypeNetAlternanceGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1500, Numerateur, 8);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1500, CodeOfficiel, 12);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1500, LibelleCourt, 14);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1500, LibelleLong, 25);
QUORVEL_CHAMP_BRUT(TypeNetAlternanceGEPZKTAvant1500, Traite, 66);
QUORVEL_TAILLE_BRUTE(TypeNetConstanteGEP);
QUORVEL_CHAMP_BRUT(TypeNetConstanteGEP, DureeSequenceRepas, 12);
QUORVEL_CHAMP_BRUT(TypeNetConstanteGEP, SequenceEtDuree, 16);
QUORVEL_TAILLE_BRUTE(TypeNetDisciplineGEP);
QUORVEL_CHAMP_BRUT(TypeNetDisciplineGEP, Libelle, 16);
QUORVEL_TAILLE_BRUTE(TypeNetDisciplineGEPZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetDisciplineGEPZKTAvant1600, Traite, 38);
QUORVEL_TAILLE_BRUTE(TypeNetDisciplineGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetDisciplineGEPZKTAvant1500, Libelle, 10);
QUORVEL_CHAMP_BRUT(TypeNetDisciplineGEPZKTAvant1500, Traite, 21);
QUORVEL_TAILLE_BRUTE(TypeNetMEFStat4GEP);
QUORVEL_CHAMP_BRUT(TypeNetMEFStat4GEP, IndemnitePP, 14);
QUORVEL_TAILLE_BRUTE(TypeNetMEFStat4GEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetMEFStat4GEPZKTAvant1500, IndemnitePP, 9);
QUORVEL_TAILLE_BRUTE(TypeNetMEFGEP);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, Code, 28);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, Code2, 42);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, Libelle, 54);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, LibelleLong, 68);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, Effectif, 150);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEP, IdentMEFStat4, 154);
QUORVEL_TAILLE_BRUTE(TypeNetMEFGEPAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPAvant1600, CodeMEFStat4, 154);
QUORVEL_TAILLE_BRUTE(TypeNetMEFGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, Code, 16);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, Code2, 23);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, Libelle, 29);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, LibelleLong, 36);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, Effectif, 80);
QUORVEL_CHAMP_BRUT(TypeNetMEFGEPZKTAvant1500, CodeMEFStat4, 84);
QUORVEL_TAILLE_BRUTE(TypeNetModaliteGEP);
QUORVEL_CHAMP_BRUT(TypeNetModaliteGEP, Traite, 10);
QUORVEL_CHAMP_BRUT(TypeNetModaliteGEP, CoEns, 11);
QUORVEL_TAILLE_BRUTE(TypeNetModaliteGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetModaliteGEPZKTAvant1500, Traite, 7);
QUORVEL_CHAMP_BRUT(TypeNetModaliteGEPZKTAvant1500, CoEns, 8);
QUORVEL_TAILLE_BRUTE(TypeNetSalleGEP);
QUORVEL_CHAMP_BRUT(TypeNetSalleGEP, Traite, 36);
QUORVEL_TAILLE_BRUTE(TypeNetSalleGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetSalleGEPZKTAvant1500, Traite, 20);
QUORVEL_TAILLE_BRUTE(TypeNetGroupeGEP);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEP, Effectif, 38);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEP, Traite, 42);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEP, ANFF, 43);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEP, IdentEtablissementBase, 53);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEP, IdentContrat, 57);
QUORVEL_TAILLE_BRUTE(TypeNetGroupeGEPZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1600, IdentEtablissement, 53);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1600, IdentContrat, 57);
QUORVEL_TAILLE_BRUTE(TypeNetGroupeGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1500, Effectif, 24);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1500, Traite, 28);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1500, ANFF, 29);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1500, IdentEtablissement, 36);
QUORVEL_CHAMP_BRUT(TypeNetGroupeGEPZKTAvant1500, IdentContrat, 40);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurGEP);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, IdentDiscipline, 26);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Nom, 30);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Prenom, 92);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Abreviation, 126);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Sexe, 138);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Traite, 142);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, IdentEtablissement, 143);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, TypeRessourceProf, 147);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEP, Fonction, 148);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, IdentDiscipline, 16);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Nom, 20);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Prenom, 51);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Abreviation, 68);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Sexe, 76);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Traite, 80);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, IdentEtablissement, 84);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, TypeRessourceProf, 88);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurGEPZKTAvant1500, Fonction, 89);
QUORVEL_TAILLE_BRUTE(TypeNetMatiereGEP);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, Code, 18);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, Libelle, 32);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, LibelleLong, 84);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, ETP, 166);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, Traite, 167);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEP, IdentEtablissement, 168);
QUORVEL_TAILLE_BRUTE(TypeNetMatiereGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, Code, 11);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, Libelle, 18);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, LibelleLong, 44);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, ETP, 85);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, Traite, 86);
QUORVEL_CHAMP_BRUT(TypeNetMatiereGEPZKTAvant1500, IdentEtablissement, 88);
QUORVEL_TAILLE_BRUTE(TypeNetDivisionGEP);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, Effectif, 38);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, Partie, 42);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, IdentProfPrincipal, 43);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, Traite, 47);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, ANFF, 48);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, IdentEtablissementBase, 58);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEP, IdentContrat, 62);
QUORVEL_TAILLE_BRUTE(TypeNetDivisionGEPZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1600, IdentEtablissement, 58);
QUORVEL_TAILLE_BRUTE(TypeNetDivisionGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, Effectif, 24);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, Partie, 28);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, IdentProfPrincipal, 32);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, Traite, 36);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, ANFF, 37);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, IdentEtablissement, 44);
QUORVEL_CHAMP_BRUT(TypeNetDivisionGEPZKTAvant1500, IdentContrat, 48);
QUORVEL_TAILLE_BRUTE(TypeNetRelationMatiereMatiereGEP);
QUORVEL_CHAMP_BRUT(TypeNetRelationMatiereMatiereGEP, CodeMatiereGEP, 12);
QUORVEL_CHAMP_BRUT(TypeNetRelationMatiereMatiereGEP, MatriculeMatiereGEP, 26);
QUORVEL_TAILLE_BRUTE(TypeNetRelationMatiereMatiereGEPZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetRelationMatiereMatiereGEPZKTAvant1500, CodeMatiereGEP, 12);
QUORVEL_CHAMP_BRUT(TypeNetRelationMatiereMatiereGEPZKTAvant1500, MatriculeMatiereGEP, 19);

bool Vrai(Byte AOctet) { return AOctet != 0; }
Byte Octet(bool AValeur) { return AValeur ? 1 : 0; }
// ANSI texts: the Windows-1252 table, then the row's capacity on assignment.
template <class C>
String Ansi(const C& AChaine) {
  return AChaine.VersChaine();
}

template <class T>
T* Table(const TNetXiQdr& ANet) {
  return ANet.BaseXi()->GetTable<T>();
}

// The ident of an old establishment, through the dictionary's translator;
// raises the dictionary's not-found error without it.
Cardinal IdentEtablissementTraduit(const TNetXiQdr& ANet, Cardinal AAncienIdent) {
  core::TDictionnaireConvertisseurs* dictionnaire = ANet.Convertisseurs();
  if (!dictionnaire) throw core::EElementIntrouvable();
  return dictionnaire->Translater(kNomTranslateurEtablissementsZKT, AAncienIdent);
}
Cardinal EtablissementLu(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  return IdentEnNumeroDeserialisation(Table<TXiEtablissementBase>(ANet), AIdent, true, ANet.Xi(), AErreur);
}
Cardinal AncienEtablissementLu(const TNetXiQdr& ANet, Cardinal AAncienIdent, TRef<core::IErreur>& AErreur) {
  return EtablissementLu(ANet, IdentEtablissementTraduit(ANet, AAncienIdent), AErreur);
}
Cardinal EtablissementEcrit(const TNetXiQdr& ANet, Cardinal ANumero, TRef<core::IErreur>& AErreur) {
  return NumeroEnIdentSerialisation(Table<TXiEtablissementBase>(ANet), ANumero, true, ANet.Xi(), AErreur);
}
Cardinal ContratLu(const TNetXiQdr& ANet, Cardinal AIdent, bool ANulEstErreur, TRef<core::IErreur>& AErreur) {
  return IdentEnNumeroDeserialisation(Table<TXiContrat>(ANet), AIdent, ANulEstErreur, ANet.Xi(), AErreur);
}
Cardinal ContratEcrit(const TNetXiQdr& ANet, Cardinal ANumero, TRef<core::IErreur>& AErreur) {
  return NumeroEnIdentSerialisation(Table<TXiContrat>(ANet), ANumero, true, ANet.Xi(), AErreur);
}

// The old layouts name the MEFSTAT4 row by its code: an unknown code that
// is not empty is reported, the row kept without reference.
template <class C>
Cardinal MEFStat4DuCode(const TNetXiQdr& ANet, const C& ACode, TRef<core::IErreur>& AErreur) {
  const String code = ACode.VersChaine();
  Cardinal numero = 0;
  if (!Table<TXiMEFStat4GEP>(ANet)->Existe(code, numero) && !code.empty())
    ANet.AjouterErreurDeserialisation(AErreur, u"Code MEF Stat4 Inexistant");
  return numero;
}

// The old teachers' discipline; the old empty discipline of the base's
// discipline table leaves none.
Cardinal AncienneDisciplineLue(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  const Cardinal numero =
      IdentEnNumeroDeserialisation(Table<TXiDisciplineGEP>(ANet), AIdent, false, ANet.Xi(), AErreur);
  TXiDiscipline* disciplines = Table<TXiDiscipline>(ANet);
  return disciplines && numero == disciplines->NumeroAncienArticleVideZKT() ? 0 : numero;
}

// The fields every teacher layout shares, texts and references aside.
template <class N>
void LireProfesseurCommun(const N& ANet, TypeProfesseurGEP& X) {
  X.Ident = ANet.Ident;
  X.Sexe = ANet.Sexe;
  X.Traite = Vrai(ANet.Traite);
  X.TypeRessourceProf = static_cast<TypeRessourceProfesseur>(ANet.TypeRessourceProf);
}

}  // namespace

// ---- alternations ----

namespace {
// The current layout and the one before 1600 carry the same fields.
template <class TNet>
TRef<core::IErreur> LireAlternance(const TNet& N, TypeAlternanceGEP& X) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Numerateur = N.Numerateur;
  X.CodeOfficiel = N.CodeOfficiel;
  X.LibelleCourt = N.LibelleCourt;
  X.LibelleLong = N.LibelleLong;
  return {};
}
}  // namespace

TRef<core::IErreur> TNetAlternanceGEP::DeserialiserArticle(const TypeNetAlternanceGEP& N, TypeAlternanceGEP& X,
                                                           TypeNetCommande) {
  return LireAlternance(N, X);
}
TRef<core::IErreur> TNetAlternanceGEP::SerialiserArticle(const TypeAlternanceGEP& X, TypeNetAlternanceGEP& N,
                                                         TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Numerateur = X.Numerateur;
  N.CodeOfficiel = X.CodeOfficiel;
  N.LibelleCourt = X.LibelleCourt;
  N.LibelleLong = X.LibelleLong;
  return {};
}
TRef<core::IErreur> TNetAlternanceGEPZKTAvant1600::DeserialiserArticle(const TypeNetAlternanceGEPZKTAvant1600& N,
                                                                       TypeAlternanceGEP& X, TypeNetCommande) {
  return LireAlternance(N, X);
}
TRef<core::IErreur> TNetAlternanceGEPZKTAvant1500::DeserialiserArticle(const TypeNetAlternanceGEPZKTAvant1500& N,
                                                                       TypeAlternanceGEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = Ansi(N.Code);
  X.Numerateur = N.Numerateur;
  X.CodeOfficiel = Ansi(N.CodeOfficiel);
  X.LibelleCourt = Ansi(N.LibelleCourt);
  X.LibelleLong = Ansi(N.LibelleLong);
  return {};
}

// ---- constants: the same bytes in both layouts ----

namespace {
void LireConstante(const TypeNetConstanteGEP& N, TypeConstanteGEP& X) {
  X.Ident = N.Ident;
  X.NombreSemainesAnnuelles = N.NombreSemainesAnnuelles;
  X.DebutSequenceRepas = N.DebutSequenceRepas;
  X.DureeSequenceRepas = N.DureeSequenceRepas;
  X.SequenceEtDuree = N.SequenceEtDuree;
}
}  // namespace

TRef<core::IErreur> TNetConstanteGEP::DeserialiserArticle(const TypeNetConstanteGEP& N, TypeConstanteGEP& X,
                                                          TypeNetCommande) {
  LireConstante(N, X);
  return {};
}
TRef<core::IErreur> TNetConstanteGEP::SerialiserArticle(const TypeConstanteGEP& X, TypeNetConstanteGEP& N,
                                                        TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.NombreSemainesAnnuelles = X.NombreSemainesAnnuelles;
  N.DebutSequenceRepas = X.DebutSequenceRepas;
  N.DureeSequenceRepas = X.DureeSequenceRepas;
  N.SequenceEtDuree = X.SequenceEtDuree;
  return {};
}
TRef<core::IErreur> TNetConstanteGEPZKTAvant1500::DeserialiserArticle(const TypeNetConstanteGEP& N,
                                                                      TypeConstanteGEP& X, TypeNetCommande) {
  LireConstante(N, X);
  return {};
}

// ---- disciplines ----

namespace {
// The current layout and the one before 1600 carry the same fields.
template <class TNet>
TRef<core::IErreur> LireDiscipline(const TNet& N, TypeDisciplineGEP& X) {
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Libelle = N.Libelle;
  return {};
}
}  // namespace

TRef<core::IErreur> TNetDisciplineGEP::DeserialiserArticle(const TypeNetDisciplineGEP& N, TypeDisciplineGEP& X,
                                                           TypeNetCommande) {
  return LireDiscipline(N, X);
}
TRef<core::IErreur> TNetDisciplineGEP::SerialiserArticle(const TypeDisciplineGEP& X, TypeNetDisciplineGEP& N,
                                                         TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Libelle = X.Libelle;
  return {};
}
TRef<core::IErreur> TNetDisciplineGEPZKTAvant1600::DeserialiserArticle(const TypeNetDisciplineGEPZKTAvant1600& N,
                                                                       TypeDisciplineGEP& X, TypeNetCommande) {
  return LireDiscipline(N, X);
}
TRef<core::IErreur> TNetDisciplineGEPZKTAvant1500::DeserialiserArticle(const TypeNetDisciplineGEPZKTAvant1500& N,
                                                                       TypeDisciplineGEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = Ansi(N.Nom);
  X.Libelle = Ansi(N.Libelle);
  return {};
}

// ---- MEFSTAT4 codes ----

TRef<core::IErreur> TNetMEFStat4GEP::DeserialiserArticle(const TypeNetMEFStat4GEP& N, TypeMEFStat4GEP& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.IndemnitePP = Vrai(N.IndemnitePP);
  return {};
}
TRef<core::IErreur> TNetMEFStat4GEP::SerialiserArticle(const TypeMEFStat4GEP& X, TypeNetMEFStat4GEP& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.IndemnitePP = Octet(X.IndemnitePP);
  return {};
}
TRef<core::IErreur> TNetMEFStat4GEPZKTAvant1500::DeserialiserArticle(const TypeNetMEFStat4GEPZKTAvant1500& N,
                                                                     TypeMEFStat4GEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = Ansi(N.Code);
  X.IndemnitePP = Vrai(N.IndemnitePP);
  return {};
}

// ---- MEF codes ----

TRef<core::IErreur> TNetMEFGEP::DeserialiserArticle(const TypeNetMEFGEP& N, TypeMEFGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = N.Matricule;
  X.Code = N.Code;
  X.Code2 = N.Code2;
  X.Libelle = N.Libelle;
  X.LibelleLong = N.LibelleLong;
  X.Effectif = N.Effectif;
  X.NumeroMEFStat4 = IdentEnNumeroDeserialisation(Table<TXiMEFStat4GEP>(*this), N.IdentMEFStat4, false, FXi, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMEFGEP::SerialiserArticle(const TypeMEFGEP& X, TypeNetMEFGEP& N, TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Matricule = X.Matricule;
  N.Code = X.Code;
  N.Code2 = X.Code2;
  N.Libelle = X.Libelle;
  N.LibelleLong = X.LibelleLong;
  N.Effectif = X.Effectif;
  N.IdentMEFStat4 = NumeroEnIdentSerialisation(Table<TXiMEFStat4GEP>(*this), X.NumeroMEFStat4, false, FXi, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMEFGEPZKTAvant1600::DeserialiserArticle(const TypeNetMEFGEPAvant1600& N, TypeMEFGEP& X,
                                                                TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = N.Matricule;
  X.Code = N.Code;
  X.Code2 = N.Code2;
  X.Libelle = N.Libelle;
  X.LibelleLong = N.LibelleLong;
  X.Effectif = N.Effectif;
  X.NumeroMEFStat4 = MEFStat4DuCode(*this, N.CodeMEFStat4, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMEFGEPZKTAvant1500::DeserialiserArticle(const TypeNetMEFGEPZKTAvant1500& N, TypeMEFGEP& X,
                                                                TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = Ansi(N.Matricule);
  X.Code = Ansi(N.Code);
  X.Code2 = Ansi(N.Code2);
  X.Libelle = Ansi(N.Libelle);
  X.LibelleLong = Ansi(N.LibelleLong);
  X.Effectif = N.Effectif;
  X.NumeroMEFStat4 = MEFStat4DuCode(*this, N.CodeMEFStat4, erreur);
  return erreur;
}

// ---- teaching modes ----

TRef<core::IErreur> TNetModaliteGEP::DeserialiserArticle(const TypeNetModaliteGEP& N, TypeModaliteGEP& X,
                                                         TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = N.Code;
  X.Traite = Vrai(N.Traite);
  X.CoEns = Vrai(N.CoEns);
  return {};
}
TRef<core::IErreur> TNetModaliteGEP::SerialiserArticle(const TypeModaliteGEP& X, TypeNetModaliteGEP& N,
                                                       TypeNetCommande, Cardinal) {
  N.Ident = X.Ident;
  N.Code = X.Code;
  N.Traite = Octet(X.Traite);
  N.CoEns = Octet(X.CoEns);
  return {};
}
TRef<core::IErreur> TNetModaliteGEPZKTAvant1500::DeserialiserArticle(const TypeNetModaliteGEPZKTAvant1500& N,
                                                                     TypeModaliteGEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Code = Ansi(N.Code);
  X.Traite = Vrai(N.Traite);
  X.CoEns = Vrai(N.CoEns);
  return {};
}

// ---- rooms ----

TRef<core::IErreur> TNetSalleGEP::DeserialiserArticle(const TypeNetSalleGEP& N, TypeSalleGEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Traite = Vrai(N.Traite);
  return {};
}
TRef<core::IErreur> TNetSalleGEP::SerialiserArticle(const TypeSalleGEP& X, TypeNetSalleGEP& N, TypeNetCommande,
                                                    Cardinal) {
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Traite = Octet(X.Traite);
  return {};
}
TRef<core::IErreur> TNetSalleGEPZKTAvant1500::DeserialiserArticle(const TypeNetSalleGEPZKTAvant1500& N,
                                                                  TypeSalleGEP& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.Nom = Ansi(N.Nom);
  X.Traite = Vrai(N.Traite);
  return {};
}

// ---- groups ----

TRef<core::IErreur> TNetGroupeGEP::DeserialiserArticle(const TypeNetGroupeGEP& N, TypeGroupeGEP& X,
                                                       TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Effectif = N.Effectif;
  X.Traite = Vrai(N.Traite);
  X.ANFF = N.ANFF.Valeur();
  X.NumeroEtablissementBase = EtablissementLu(*this, N.IdentEtablissementBase, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, true, erreur);
  return erreur;
}
TRef<core::IErreur> TNetGroupeGEP::SerialiserArticle(const TypeGroupeGEP& X, TypeNetGroupeGEP& N, TypeNetCommande,
                                                     Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Effectif = X.Effectif;
  N.Traite = Octet(X.Traite);
  N.ANFF.Affecter(X.ANFF);
  N.IdentEtablissementBase = EtablissementEcrit(*this, X.NumeroEtablissementBase, erreur);
  N.IdentContrat = ContratEcrit(*this, X.NumeroContrat, erreur);
  return erreur;
}
TRef<core::IErreur> TNetGroupeGEPZKTAvant1600::DeserialiserArticle(const TypeNetGroupeGEPZKTAvant1600& N,
                                                                   TypeGroupeGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Effectif = N.Effectif;
  X.Traite = Vrai(N.Traite);
  X.ANFF = N.ANFF.Valeur();
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, true, erreur);
  return erreur;
}
TRef<core::IErreur> TNetGroupeGEPZKTAvant1500::DeserialiserArticle(const TypeNetGroupeGEPZKTAvant1500& N,
                                                                   TypeGroupeGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = Ansi(N.Nom);
  X.Effectif = N.Effectif;
  X.Traite = Vrai(N.Traite);
  X.ANFF = Ansi(N.ANFF);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, false, erreur);
  return erreur;
}

// ---- teachers ----

TRef<core::IErreur> TNetProfesseurGEP::DeserialiserArticle(const TypeNetProfesseurGEP& N, TypeProfesseurGEP& X,
                                                           TypeNetCommande) {
  TRef<core::IErreur> erreur;
  LireProfesseurCommun(N, X);
  X.NumeroIndividu = N.NumeroIndividu;
  X.Nom = N.Nom;
  X.Prenom = N.Prenom;
  X.Abreviation = N.Abreviation;
  X.Fonction = N.Fonction;
  X.NumeroDiscipline = IdentEnNumeroDeserialisation(Table<TXiDisciplineGEP>(*this), N.IdentDiscipline, false, FXi, erreur);
  X.NumeroEtablissementBase = EtablissementLu(*this, N.IdentEtablissement, erreur);
  return erreur;
}
TRef<core::IErreur> TNetProfesseurGEP::SerialiserArticle(const TypeProfesseurGEP& X, TypeNetProfesseurGEP& N,
                                                         TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.NumeroIndividu = X.NumeroIndividu;
  N.IdentDiscipline = NumeroEnIdentSerialisation(Table<TXiDisciplineGEP>(*this), X.NumeroDiscipline, false, FXi, erreur);
  N.Nom = X.Nom;
  N.Prenom = X.Prenom;
  N.Abreviation = X.Abreviation;
  N.Sexe = X.Sexe;
  N.Traite = Octet(X.Traite);
  N.IdentEtablissement = EtablissementEcrit(*this, X.NumeroEtablissementBase, erreur);
  N.TypeRessourceProf = static_cast<Byte>(X.TypeRessourceProf);
  N.Fonction = X.Fonction;
  return erreur;
}
TRef<core::IErreur> TNetProfesseurGEPZKTAvant1600::DeserialiserArticle(const TypeNetProfesseurGEPZKTAvant1600& N,
                                                                       TypeProfesseurGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  LireProfesseurCommun(N, X);
  X.NumeroIndividu = N.NumeroIndividu;
  X.Nom = N.Nom;
  X.Prenom = N.Prenom;
  X.Abreviation = N.Abreviation;
  X.Fonction = N.Fonction;
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroDiscipline = AncienneDisciplineLue(*this, N.IdentDiscipline, erreur);
  return erreur;
}
TRef<core::IErreur> TNetProfesseurGEPZKTAvant1500::DeserialiserArticle(const TypeNetProfesseurGEPZKTAvant1500& N,
                                                                       TypeProfesseurGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  LireProfesseurCommun(N, X);
  X.NumeroIndividu = Ansi(N.NumeroIndividu);
  X.Nom = Ansi(N.Nom);
  X.Prenom = Ansi(N.Prenom);
  X.Abreviation = Ansi(N.Abreviation);
  X.Fonction = Ansi(N.Fonction);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroDiscipline = AncienneDisciplineLue(*this, N.IdentDiscipline, erreur);
  return erreur;
}

// ---- subjects ----

namespace {
template <class N>
void LireMatiereCourte(const N& ANet, TypeMatiereGEP& X) {
  X.Ident = ANet.Ident;
  X.Matricule = ANet.Matricule;
  X.Code = ANet.Code;
  X.Libelle = ANet.Libelle;
  X.LibelleLong = ANet.LibelleLong;
  X.ETP = Vrai(ANet.ETP);
  X.Traite = Vrai(ANet.Traite);
}
}  // namespace

TRef<core::IErreur> TNetMatiereGEP::DeserialiserArticle(const TypeNetMatiereGEP& N, TypeMatiereGEP& X,
                                                        TypeNetCommande) {
  TRef<core::IErreur> erreur;
  LireMatiereCourte(N, X);
  X.NumeroEtablissementBase = EtablissementLu(*this, N.IdentEtablissement, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMatiereGEP::SerialiserArticle(const TypeMatiereGEP& X, TypeNetMatiereGEP& N,
                                                      TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Matricule = X.Matricule;
  N.Code = X.Code;
  N.Libelle = X.Libelle;
  N.LibelleLong = X.LibelleLong;
  N.ETP = Octet(X.ETP);
  N.Traite = Octet(X.Traite);
  N.IdentEtablissement = EtablissementEcrit(*this, X.NumeroEtablissementBase, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMatiereGEPZKTAvant1600::DeserialiserArticle(const TypeNetMatiereGEPZKTAvant1600& N,
                                                                    TypeMatiereGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  LireMatiereCourte(N, X);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  return erreur;
}
TRef<core::IErreur> TNetMatiereGEPZKTAvant1500::DeserialiserArticle(const TypeNetMatiereGEPZKTAvant1500& N,
                                                                    TypeMatiereGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Matricule = Ansi(N.Matricule);
  X.Code = Ansi(N.Code);
  X.Libelle = Ansi(N.Libelle);
  X.LibelleLong = Ansi(N.LibelleLong);
  X.ETP = Vrai(N.ETP);
  X.Traite = Vrai(N.Traite);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  return erreur;
}

// ---- classes ----

namespace {
Cardinal ProfPrincipalLu(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  return IdentEnNumeroDeserialisation(Table<TXiProfesseurGEP>(ANet), AIdent, false, ANet.Xi(), AErreur);
}
}  // namespace

TRef<core::IErreur> TNetDivisionGEP::DeserialiserArticle(const TypeNetDivisionGEP& N, TypeDivisionGEP& X,
                                                         TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Effectif = N.Effectif;
  X.Partie = Vrai(N.Partie);
  X.Traite = Vrai(N.Traite);
  X.ANFF = N.ANFF;
  X.NumeroProfPrincipal = ProfPrincipalLu(*this, N.IdentProfPrincipal, erreur);
  X.NumeroEtablissementBase = EtablissementLu(*this, N.IdentEtablissementBase, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, false, erreur);
  return erreur;
}
TRef<core::IErreur> TNetDivisionGEP::SerialiserArticle(const TypeDivisionGEP& X, TypeNetDivisionGEP& N,
                                                       TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Effectif = X.Effectif;
  N.Partie = Octet(X.Partie);
  N.IdentProfPrincipal =
      NumeroEnIdentSerialisation(Table<TXiProfesseurGEP>(*this), X.NumeroProfPrincipal, false, FXi, erreur);
  N.Traite = Octet(X.Traite);
  N.ANFF = X.ANFF;
  N.IdentEtablissementBase = EtablissementEcrit(*this, X.NumeroEtablissementBase, erreur);
  N.IdentContrat = ContratEcrit(*this, X.NumeroContrat, erreur);
  return erreur;
}
TRef<core::IErreur> TNetDivisionGEPZKTAvant1600::DeserialiserArticle(const TypeNetDivisionGEPZKTAvant1600& N,
                                                                     TypeDivisionGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Effectif = N.Effectif;
  X.Partie = Vrai(N.Partie);
  X.Traite = Vrai(N.Traite);
  X.ANFF = N.ANFF;
  X.NumeroProfPrincipal = ProfPrincipalLu(*this, N.IdentProfPrincipal, erreur);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, false, erreur);
  return erreur;
}
TRef<core::IErreur> TNetDivisionGEPZKTAvant1500::DeserialiserArticle(const TypeNetDivisionGEPZKTAvant1500& N,
                                                                     TypeDivisionGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Nom = Ansi(N.Nom);
  X.Effectif = N.Effectif;
  X.Partie = Vrai(N.Partie);
  X.Traite = Vrai(N.Traite);
  X.ANFF = Ansi(N.ANFF);
  X.NumeroProfPrincipal = ProfPrincipalLu(*this, N.IdentProfPrincipal, erreur);
  X.NumeroEtablissementBase = AncienEtablissementLu(*this, N.IdentEtablissement, erreur);
  X.NumeroContrat = ContratLu(*this, N.IdentContrat, true, erreur);
  return erreur;
}

// ---- links of subjects ----

namespace {
template <class N>
TRef<core::IErreur> LireReferencesLienMatiere(const TNetXiQdr& ANet, const N& ALien,
                                              TypeRelationMatiereMatiereGEP& X) {
  TRef<core::IErreur> erreur;
  X.Ident = ALien.Ident;
  X.NumeroMatiere = IdentEnNumeroDeserialisation(Table<TXiMatiere>(ANet), ALien.IdentMatiere, true, ANet.Xi(), erreur);
  X.NumeroMatiereGEP =
      IdentEnNumeroDeserialisation(Table<TXiMatiereGEP>(ANet), ALien.IdentMatiereGEP, true, ANet.Xi(), erreur);
  return erreur;
}
}  // namespace

TRef<core::IErreur> TNetRelationMatiereMatiereGEP::DeserialiserArticle(const TypeNetRelationMatiereMatiereGEP& N,
                                                                       TypeRelationMatiereMatiereGEP& X,
                                                                       TypeNetCommande) {
  TRef<core::IErreur> erreur = LireReferencesLienMatiere(*this, N, X);
  X.CodeMatiereGEP = N.CodeMatiereGEP;
  X.MatriculeMatiereGEP = N.MatriculeMatiereGEP;
  return erreur;
}
TRef<core::IErreur> TNetRelationMatiereMatiereGEP::SerialiserArticle(const TypeRelationMatiereMatiereGEP& X,
                                                                     TypeNetRelationMatiereMatiereGEP& N,
                                                                     TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.IdentMatiere = NumeroEnIdentSerialisation(Table<TXiMatiere>(*this), X.NumeroMatiere, true, FXi, erreur);
  N.IdentMatiereGEP = NumeroEnIdentSerialisation(Table<TXiMatiereGEP>(*this), X.NumeroMatiereGEP, true, FXi, erreur);
  N.CodeMatiereGEP = X.CodeMatiereGEP;
  N.MatriculeMatiereGEP = X.MatriculeMatiereGEP;
  return erreur;
}
TRef<core::IErreur> TNetRelationMatiereMatiereGEPZKTAvant1500::DeserialiserArticle(
    const TypeNetRelationMatiereMatiereGEPZKTAvant1500& N, TypeRelationMatiereMatiereGEP& X, TypeNetCommande) {
  TRef<core::IErreur> erreur = LireReferencesLienMatiere(*this, N, X);
  X.CodeMatiereGEP = Ansi(N.CodeMatiereGEP);
  X.MatriculeMatiereGEP = Ansi(N.MatriculeMatiereGEP);
  return erreur;
}

// ---- the translator of old establishment idents ----

namespace {
// Every old ident becomes the principal base establishment's, read when
// asked: ETABLISSEMENTBASE is read before the four tables.
class TTranslateurEtablissementsZKT : public core::TObjetInterfacable, public virtual core::ITranslateurCardinal {
 public:
  explicit TTranslateurEtablissementsZKT(TBaseXi* ABaseXi) : TObjetInterfacable(false), FBaseXi(ABaseXi) {}
  void AjouterTranslation(Cardinal, Cardinal) override {}
  Cardinal Translater(Cardinal) override {
    TXiEtablissementBase* t = FBaseXi ? FBaseXi->GetTable<TXiEtablissementBase>() : nullptr;
    return t ? t->NumeroEnIdent(t->NumeroPrincipal()) : 0;
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::ITranslateurCardinal>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TBaseXi* FBaseXi;  // not owned
};

bool AncienneBase(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion, Cardinal a, Cardinal b, Cardinal c,
                  Cardinal d) {
  return AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, a, b, c, d);
}
}  // namespace

void AssurerTranslateurEtablissementsZKT(objectdb::TNetXi* ANetXi) {
  auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
  if (!table || !AncienneBase(table->ProduitLu(), table->VersionBase(), 16, 0, 0, 0)) return;
  core::TDictionnaireConvertisseurs* dictionnaire = table->Convertisseurs();
  if (!dictionnaire || dictionnaire->ContainsKey(kNomTranslateurEtablissementsZKT)) return;
  dictionnaire->Add(kNomTranslateurEtablissementsZKT,
                    std::unique_ptr<core::TObject, core::TLibereur>(
                        core::Creer<TTranslateurEtablissementsZKT>(table->BaseXi()).release()));
}

// ---- selection and instanciators ----

namespace {
// Before 14.0.99.0, else before ADeuxieme (when the table has a second old layout), else current.
template <class C, class C1500, class C1600 = void>
TypeClasseNetXi Selon(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion, Cardinal a = 16,
                      Cardinal b = 0, Cardinal c = 0) {
  if (AncienneBase(AProduit, AVersion, 14, 0, 99, 0)) return ClasseNetXi<C1500>();
  if constexpr (!std::is_void_v<C1600>)
    if (AncienneBase(AProduit, AVersion, a, b, c, 0)) return ClasseNetXi<C1600>();
  return ClasseNetXi<C>();
}

template <class TableXi>
objectdb::TNetXi* InstancierDe(TNetBaseQdr& ANetBase, const char16_t* ANom,
                               TypeClasseNetXi (*AClasse)(TypeProduitQuorvel, const core::TypeVersion&),
                               bool AAvecEtablissementAncien = false) {
  const TPositionRegistreQdr* position = PositionRegistreQdr(ANom);
  if (!position) return nullptr;
  objectdb::TNetXi* net = ANetBase.AjouterNetXiDePosition(
      *position, AClasse(ANetBase.GetProduitLu(), ANetBase.GetVersion()), typeid(TableXi));
  if (net && AAvecEtablissementAncien) AssurerTranslateurEtablissementsZKT(net);
  return net;
}
}  // namespace

TypeClasseNetXi ClasseNetAlternanceGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetAlternanceGEP, TNetAlternanceGEPZKTAvant1500, TNetAlternanceGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetConstanteGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetConstanteGEP, TNetConstanteGEPZKTAvant1500>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetDisciplineGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetDisciplineGEP, TNetDisciplineGEPZKTAvant1500, TNetDisciplineGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetMEFStat4GEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetMEFStat4GEP, TNetMEFStat4GEPZKTAvant1500>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetMEFGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetMEFGEP, TNetMEFGEPZKTAvant1500, TNetMEFGEPZKTAvant1600>(AProduit, AVersion, 15, 0, 99);
}
TypeClasseNetXi ClasseNetModaliteGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetModaliteGEP, TNetModaliteGEPZKTAvant1500>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetSalleGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetSalleGEP, TNetSalleGEPZKTAvant1500>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetGroupeGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetGroupeGEP, TNetGroupeGEPZKTAvant1500, TNetGroupeGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetProfesseurGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetProfesseurGEP, TNetProfesseurGEPZKTAvant1500, TNetProfesseurGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetMatiereGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetMatiereGEP, TNetMatiereGEPZKTAvant1500, TNetMatiereGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetDivisionGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetDivisionGEP, TNetDivisionGEPZKTAvant1500, TNetDivisionGEPZKTAvant1600>(AProduit, AVersion);
}
TypeClasseNetXi ClasseNetRelationMatiereMatiereGEP(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  return Selon<TNetRelationMatiereMatiereGEP, TNetRelationMatiereMatiereGEPZKTAvant1500>(AProduit, AVersion);
}

objectdb::TNetXi* InstancierAlternanceGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiAlternanceGEP>(B, u"ALTERNANCEGEP", &ClasseNetAlternanceGEP);
}
objectdb::TNetXi* InstancierConstanteGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiConstanteGEP>(B, u"CONSTANTEGEP", &ClasseNetConstanteGEP);
}
objectdb::TNetXi* InstancierDisciplineGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiDisciplineGEP>(B, u"DISCIPLINEGEP", &ClasseNetDisciplineGEP);
}
objectdb::TNetXi* InstancierMEFStat4GEP(TNetBaseQdr& B) {
  return InstancierDe<TXiMEFStat4GEP>(B, u"MEFSTAT4GEP", &ClasseNetMEFStat4GEP);
}
objectdb::TNetXi* InstancierMEFGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiMEFGEP>(B, u"MEFGEP", &ClasseNetMEFGEP);
}
objectdb::TNetXi* InstancierModaliteGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiModaliteGEP>(B, u"MODALITEGEP", &ClasseNetModaliteGEP);
}
objectdb::TNetXi* InstancierSalleGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiSalleGEP>(B, u"SALLEGEP", &ClasseNetSalleGEP);
}
objectdb::TNetXi* InstancierGroupeGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiGroupeGEP>(B, u"GROUPEGEP", &ClasseNetGroupeGEP, true);
}
objectdb::TNetXi* InstancierProfesseurGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiProfesseurGEP>(B, u"PROFESSEURGEP", &ClasseNetProfesseurGEP, true);
}
objectdb::TNetXi* InstancierMatiereGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiMatiereGEP>(B, u"MATIEREGEP", &ClasseNetMatiereGEP, true);
}
objectdb::TNetXi* InstancierDivisionGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiDivisionGEP>(B, u"DIVISIONGEP", &ClasseNetDivisionGEP, true);
}
objectdb::TNetXi* InstancierRelationMatiereMatiereGEP(TNetBaseQdr& B) {
  return InstancierDe<TXiRelationMatiereMatiereGEP>(B, u"RELATIONMATIEREMATIEREGEP", &ClasseNetRelationMatiereMatiereGEP);
}

}  // namespace formats::shared
