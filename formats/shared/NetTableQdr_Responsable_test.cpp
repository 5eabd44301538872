#include "formats/shared/NetTableQdr_Responsable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Statut.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_responsable_test {
namespace {

using essai::TBaseXiPersonnes;
using essai::TPersonnesEssai;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

// The referenced rows that no table of this test base stores: the same
// idents in every base.
void CreerReferences(TBaseXiPersonnes& b) {
  ms::TypeDepartement d;
  d.Ident = 31;
  d.Code = u"31";
  b.Creer(b.Departements, d);
  ms::TypePays p;
  p.Ident = 32;
  p.Nom = u"France";
  b.Creer(b.Pays, p);
  ms::TypeVille v;
  v.Ident = 33;
  v.Libelle = u"Toulouse";
  v.NumeroDepartement = 1;
  b.Creer(b.Villes, v);
  ms::TypeCivilite c;
  c.Ident = 34;
  c.Nom = u"Mme";
  b.Creer(b.Civilites, c);
  ms::TypeSituation s;
  s.Ident = 35;
  s.LibelleLong = u"Mariée";
  b.Creer(b.Situations, s);
  ms::TypeProfession pr;
  pr.Ident = 36;
  pr.LibelleLong = u"Infirmière";
  b.Creer(b.Professions, pr);
}

core::TypeLoginCrypte LoginMotif(uint8_t ADepart) {
  core::TypeLoginCrypte l;
  auto* o = reinterpret_cast<uint8_t*>(&l);
  for (size_t i = 0; i < sizeof l; ++i) o[i] = static_cast<uint8_t>(ADepart + i * 7);
  return l;
}
core::TypeMotDePasseCrypte MotDePasseMotif(uint8_t ADepart) {
  core::TypeMotDePasseCrypte m;
  auto* o = reinterpret_cast<uint8_t*>(&m);
  for (size_t i = 0; i < sizeof m; ++i) o[i] = static_cast<uint8_t>(ADepart ^ (i * 13));
  return m;
}

// One row of each table, with references between them.
void CreerLignes(TBaseXiPersonnes& b) {
  ms::TypeAuthentifiant a;
  a.Ident = 101;
  a.GenreAuthentifiant = ms::TypeGenreAuthentifiant::GAut_ENT;
  a.GenreConnexion = ms::TypeGenreConnexion::GConnex_Resp;
  a.Login = LoginMotif(3);
  a.MotDePasse = MotDePasseMotif(0xA5);
  a.MasquerMDP = true;
  a.GenreModifMDP = ms::TypeModificationMotDePasse::TMMDP_Utilisateur;
  a.DateModifMDP = 46000.25;
  const Cardinal auth = b.Creer(b.Authentifiants, a);
  a.Ident = 102;
  a.Login = LoginMotif(90);
  const Cardinal ent = b.Creer(b.Authentifiants, a);
  ms::TypeCoordonnees c;
  c.Ident = 103;
  c.Adresse1 = u"3 rue des Lilas";
  c.Adresse4 = u"Bât. C";
  c.CodePostal = u"31000";
  c.NumeroVille = b.Villes->IdentEnNumero(33);
  c.NumeroDepartement = b.Departements->IdentEnNumero(31);
  c.NumeroPays = b.Pays->IdentEnNumero(32);
  c.AdressePrivee = true;
  c.TelephoneFixe = u"05 61 00 00 00";
  c.TelephonePortable.Indicatif = u"+33";
  c.TelephonePortable.Numero = u"6 12 34 56 78";
  c.SMSAutorise = true;
  c.EMail = u"élodie@example.org";
  c.EMailAutorise = true;
  c.SiteInternet = u"https://example.org";
  const Cardinal coord = b.Creer(b.Coordonnees, c);
  ms::TypeResponsable r;
  r.Ident = 104;
  r.Nom = u"Dupré";
  r.Prenoms = u"Élodie Marie";
  r.NumeroSituation = b.Situations->IdentEnNumero(35);
  r.NumeroCivilite = b.Civilites->IdentEnNumero(34);
  r.NumeroProfession = b.Professions->IdentEnNumero(36);
  r.IdentSconet = 777;
  r.EstDelegue = true;
  r.NbEnfantsACharge = 3;
  r.NbEnfantsSecondDegre = 2;
  r.NbEnfantsEtablissement = 1;
  r.NumeroAuthentifiant = auth;
  r.NumeroAuthentifiantENT = ent;
  r.NumeroCoordonnees = coord;
  b.Creer(b.Responsables, r);
  ms::TypeAutorisationPersonnel ap;
  ap.Ident = 105;
  ap.Libelle = u"Vie scolaire";
  ap.Autorisations[ms::TypeModeConnectionPersonnel::MCP_Net].AutAbsence.AutoriserEnvoi_SMS = true;
  const Cardinal autp = b.Creer(b.Autorisations, ap);
  ms::TypeFonctionPersonnel f;
  f.Ident = 106;
  f.Nom = u"Intendance";
  f.GenreFonction = ms::TypeGenreFonctionPersonnel::FP_Autre;
  const Cardinal fonction = b.Creer(b.Fonctions, f);
  ms::TypePersonnel p;
  p.Ident = 107;
  p.OrigineCreation = ms::TypeOrigineCreationPersonnel::OCPe_Expl_Surveillant;
  p.Nom = u"Martin";
  p.Prenom = u"Luc";
  p.NumeroCivilite = b.Civilites->IdentEnNumero(34);
  p.NumeroFonction = fonction;
  p.NumeroAuthentifiant = auth;
  p.NumeroAuthentifiantCAS = ent;
  p.NumeroCoordonnees = coord;
  p.NumeroAutorisation = autp;
  p.PresidentConseil = true;
  b.Creer(b.Personnels, p);
  ms::TypeInspecteurPedagogique i;
  i.Ident = 108;
  i.Nom = u"Lefèvre";
  i.NumeroAuthentifiant = auth;
  i.NumeroCoordonnees = coord;
  b.Creer(b.Inspecteurs, i);
  ms::TypeFonctionProf fp;
  fp.Ident = 109;
  fp.OrigineCreation = ms::TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation;
  fp.Libelle = u"DOCUMENT";
  b.Creer(b.FonctionsProf, fp);
  ms::TypeGrade g;
  g.Ident = 110;
  g.Libelle = u"Certifié";
  b.Creer(b.Grades, g);
  ms::TypeModaliteAffectation ma;
  ma.Ident = 111;
  ma.OrigineCreation = ms::TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement;
  ma.Libelle = u"REMPLACEME";
  b.Creer(b.ModalitesAffectation, ma);
  ms::TypeModaliteService mse;
  mse.Ident = 112;
  mse.Libelle = u"Annualisé";
  b.Creer(b.ModalitesService, mse);
  ms::TypeStatut st;
  st.Ident = 113;
  st.OrigineCreation = ms::TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire;
  st.Libelle = u"Provisoire";
  st.Statut = ms::TypeStatutProfesseur::STP_Provisoire;
  b.Creer(b.Statuts, st);
  ms::TypeAutorisationProfesseur prof;
  prof.Ident = 114;
  prof.Libelle = u"Profil étendu";
  prof.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = -1;
  prof.AutModeEnseignant.AutAbsence.SaisieNbJoursAvant = 0x01020304;
  prof.AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse = true;
  prof.AutVad = {1, 2, 3, 0xFF};
  b.Creer(b.AutorisationsProf, prof);
}

// In reading order: the referenced tables first.
const char16_t* const kOrdre[] = {u"AUTHENTIFIANT", u"COORDONNEES",   u"AUTORISATIONPERSONNEL", u"FONCTIONPERSONNEL",
                                  u"RESPONSABLE",   u"PERSONNEL",     u"INSPECTEURPEDAGOGIQUE", u"FONCTIONPROF",
                                  u"GRADE",         u"MODALITEAFFECTATION", u"MODALITESERVICE", u"STATUT",
                                  u"AUTORISATIONPROFESSEUR"};

TEST(PeopleTablesRoundTrip, EveryTableReadsBackTheRowsItWrote) {
  TPersonnesEssai source;
  CreerReferences(source.Base);
  CreerLignes(source.Base);
  TPersonnesEssai lue;
  CreerReferences(lue.Base);
  essai::TJournauxCaptures* journaux = nullptr;
  auto garde = core::CreerRef<essai::TJournauxCaptures>();
  journaux = garde.Get();
  for (const char16_t* nom : kOrdre) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    // Same idents, same references: the same bytes again.
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  journaux->Retirer();
  auto& b = lue.Base;
  const auto* r = b.Responsables->Lire(b.Responsables->IdentEnNumero(104));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Dupré");
  EXPECT_EQ(r->Prenoms, u"Élodie Marie");
  EXPECT_EQ(b.Situations->NumeroEnIdent(r->NumeroSituation), 35u);
  EXPECT_EQ(b.Authentifiants->NumeroEnIdent(r->NumeroAuthentifiantENT), 102u);
  EXPECT_EQ(b.Coordonnees->NumeroEnIdent(r->NumeroCoordonnees), 103u);
  EXPECT_EQ(r->NbEnfantsSecondDegre, 2u);
  EXPECT_TRUE(r->EstExtrait);  // read under C
  const auto* a = b.Authentifiants->Lire(b.Authentifiants->IdentEnNumero(101));
  ASSERT_NE(a, nullptr);
  const auto login = LoginMotif(3);
  const auto mdp = MotDePasseMotif(0xA5);
  EXPECT_EQ(std::memcmp(&a->Login, &login, 68), 0);
  EXPECT_EQ(std::memcmp(&a->MotDePasse, &mdp, 28), 0);
  EXPECT_EQ(a->DateModifMDP, 46000.25);
  EXPECT_EQ(a->GenreModifMDP, ms::TypeModificationMotDePasse::TMMDP_Utilisateur);
  const auto* c = b.Coordonnees->Lire(b.Coordonnees->IdentEnNumero(103));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->TelephonePortable.Numero, u"6 12 34 56 78");
  EXPECT_EQ(b.Villes->NumeroEnIdent(c->NumeroVille), 33u);
  const auto* prof = b.AutorisationsProf->Lire(b.AutorisationsProf->IdentEnNumero(114));
  ASSERT_NE(prof, nullptr);
  EXPECT_EQ(prof->AutVad, (std::vector<core::Byte>{1, 2, 3, 0xFF}));
  EXPECT_EQ(prof->AutModeEnseignant.AutAbsence.SaisieNbJoursAvant, 0x01020304u);
  EXPECT_EQ(prof->AutInternet.AutCahierDeTexte.TailleMaxDocJoint, -1);
  const auto* p = b.Personnels->Lire(b.Personnels->IdentEnNumero(107));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->OrigineCreation, ms::TypeOrigineCreationPersonnel::OCPe_Expl_Surveillant);
  EXPECT_EQ(b.Fonctions->NumeroEnIdent(p->NumeroFonction), 106u);
  // The secrets never reach a journal, in any form.
  for (const String& motif : {String(u"élodie"), String(u"Dupré")}) EXPECT_EQ(journaux->Texte.find(motif), String::npos);
  EXPECT_EQ(journaux->Texte.find(u"Login"), String::npos) << platform::U8(journaux->Texte);
}

// The stored bytes of one current guardian whose references are idents.
std::vector<uint8_t> Responsable(Cardinal AIdentAuth, Cardinal AIdentEnt, Cardinal AIdentCoordonnees) {
  essai::TOctets o;
  o.Cardinal32(200).Cardinal32(1);             // ident counter, count
  o.Cardinal32(0x69547241).Cardinal32(104);    // marker, Ident
  o.Chaine("Dupont").Chaine("Ana");            // names
  o.Cardinal32(0).Cardinal32(0).Cardinal32(0);  // situation, civility, profession
  o.Cardinal32(9).Octet(1).Octet(0);           // Sconet, delegate, general information
  o.Cardinal32(2).Cardinal32(1).Cardinal32(1);  // children
  o.Cardinal32(AIdentAuth).Cardinal32(AIdentEnt).Cardinal32(0).Cardinal32(AIdentCoordonnees);
  return o.V;
}

TEST(PeopleTablesRoundTrip, GuardianReferencesRequiredAndOptional) {
  TPersonnesEssai e;
  ms::TypeAuthentifiant a;
  a.Ident = 101;
  e.Base.Creer(e.Base.Authentifiants, a);
  // A zero main login: the required-reference error; the row is kept.
  const String erreur = e.Lire(u"RESPONSABLE", Responsable(0, 101, 0));
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"IDENT = 0")) << platform::U8(erreur);
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"TXiAuthentifiant")) << platform::U8(erreur);
  const Cardinal n = e.Base.Responsables->IdentEnNumero(104);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(e.Base.Responsables->Lire(n)->NumeroAuthentifiant, 0u);
  EXPECT_EQ(e.Base.Responsables->Lire(n)->NumeroAuthentifiantENT, 1u);
  // A contact ident naming no row: 0 and the error.
  TPersonnesEssai f;
  f.Base.Creer(f.Base.Authentifiants, a);
  const String manquant = f.Lire(u"RESPONSABLE", Responsable(101, 101, 55));
  EXPECT_TRUE(TPersonnesEssai::Contient(manquant, u"IDENT = 55")) << platform::U8(manquant);
  // Everything present: no error.
  TPersonnesEssai g;
  g.Base.Creer(g.Base.Authentifiants, a);
  EXPECT_EQ(g.Lire(u"RESPONSABLE", Responsable(101, 101, 0)), u"");
}

TEST(PeopleTablesRoundTrip, GuardianReadUnderAModificationKeepsItsExtraction) {
  TPersonnesEssai e;
  auto* net = dynamic_cast<TNetResponsable*>(e.Table(u"RESPONSABLE"));
  ASSERT_NE(net, nullptr);
  ms::TXiAuthentifiant& auths = *e.Base.Authentifiants;
  ms::TypeAuthentifiant a;
  a.Ident = 7;
  e.Base.Creer(&auths, a);
  TypeNetResponsable stocke;
  stocke.Ident = 1;
  stocke.IdentAuthentifiant = stocke.IdentAuthentifiantENT = 7;
  for (auto [commande, attendu] : {std::pair{TypeNetCommande::C, true}, std::pair{TypeNetCommande::M, false}}) {
    ms::TypeResponsable r;
    r.EstExtrait = false;
    EXPECT_FALSE(net->DeserialiserArticle(stocke, r, commande));
    EXPECT_EQ(r.EstExtrait, attendu);
  }
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_responsable_test
