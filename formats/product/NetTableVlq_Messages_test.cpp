// Sent letters and sent text messages of every recipient kind through the
// product stream, their people found again by ident.
#include "formats/product/NetTableVlq_Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/shared/NetTableQdr_SMSType.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "platform/Hexa.h"

namespace formats::product::messages_test {

using P = objectdb::TypeProduitQuorvel;

using essai::TBaseVlqEssai;
namespace ms = model::shared;
using GIM = ms::TypeGenreIndividuMessage;
using core::TypeVersion;

// A row of ATable, with a row of its own for each reference the table
// requires (a login of its own, of the kind its field names, for a login
// row); its number.
Cardinal LigneComplete(objectdb::TXiClientServeur_& ATable, const String& AChamp = {}) {
  void* a = ATable.AllouerBufferTemporaire();
  ATable.InitialiserArticle_(a);
  const Cardinal ident = ATable.GetIdentValide() + 500;
  ATable.SetIdent_(a, ident);
  ATable.SetCompteurIdent(ident);
  if (dynamic_cast<ms::TXiAuthentifiant*>(&ATable)) {
    auto& l = *static_cast<ms::TypeAuthentifiant*>(a);
    using G = ms::TypeGenreAuthentifiant;
    l.GenreAuthentifiant = AChamp.ends_with(u"ENT")   ? G::GAut_ENT
                           : AChamp.ends_with(u"CAS") ? G::GAut_CAS
                                                      : G::GAut_Brisquet;
    l.Login = core::ChaineVersLoginCrypte(u"essai-" + platform::U16(std::to_string(ident)));
  }
  // The logins too: the stored tables refuse a person without them.
  std::vector<objectdb::TReferencement*> requises = ATable.ListeReferencesInvalides_(a);
  for (const auto& r : ATable.Referencements())
    if (dynamic_cast<ms::TXiAuthentifiant*>(r->TableReferencee(a))) requises.push_back(r.get());
  for (objectdb::TReferencement* r : requises) {
    objectdb::TXiClientServeur_* cible = r->TableReferencee(a);
    if (!cible || cible == &ATable || r->Valeur(a) != 0) continue;
    const Cardinal n = LigneComplete(*cible, r->FChamp->FNomChamp);
    r->SetValeur(a, r->FParIdent ? cible->NumeroEnIdent(n) : n);
  }
  const Cardinal n = ATable.CreerArticle_Untyped(a);
  ATable.LibererBufferTemporaire(a);
  return n;
}

template <class T>
Cardinal NouvelleLigne(T* ATable) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide() + 500;
  ATable->SetCompteurIdent(r.Ident);
  return ATable->CreerArticle(r);
}

// One person of each kind that has a table, by TypeGenreIndividuMessage ordinal.
struct TPersonnesEssai {
  // AComplets: each with the rows it requires, as a whole base is written.
  explicit TPersonnesEssai(model::queries::TBaseXiVlq& x, bool AComplets = false) {
    if (AComplets) {
      objectdb::TXiClientServeur_* tables[8] = {
          x.XiProfesseur(),    x.XiResponsable(),           x.XiEleve(),     nullptr, x.XiPersonnel(),
          x.XiMaitreDeStage(), x.XiInspecteurPedagogique(), x.XiEntreprise()};
      for (int g = 0; g < 8; ++g) Numeros[g] = tables[g] ? LigneComplete(*tables[g]) : 1;
      return;
    }
    Numeros[0] = NouvelleLigne(x.XiProfesseur());
    Numeros[1] = NouvelleLigne(x.XiResponsable());
    Numeros[2] = NouvelleLigne(x.XiEleve());
    Numeros[4] = NouvelleLigne(x.XiPersonnel());
    Numeros[5] = NouvelleLigne(x.XiMaitreDeStage());
    Numeros[6] = NouvelleLigne(x.XiInspecteurPedagogique());
    Numeros[7] = NouvelleLigne(x.XiEntreprise());
    Numeros[3] = 1;  // no table for the council president: any number
  }
  Cardinal Numeros[8] = {};
};

// A letter and an SMS for each recipient kind g (idents 100 + g and 200 + g),
// the target of the next kind.
void CreerMessages(model::queries::TBaseXiVlq& x, const TPersonnesEssai& personnes) {
  ms::TypeFichierExterne f;
  x.XiFichierExterne()->InitialiserArticle(f);
  f.Ident = x.XiFichierExterne()->GetIdentValide();
  f.Genre = 3;
  f.CheminRelatif = u"lettre.pdf";
  const Cardinal fichier = x.XiFichierExterne()->CreerCS(f);
  ms::TypeSMSType modele;
  x.XiSMSType()->InitialiserArticle(modele);
  modele.Ident = x.XiSMSType()->GetIdentValide();
  modele.Libelle = u"Modèle";
  const Cardinal numeroModele = x.XiSMSType()->CreerCS(modele);
  x.XiLettreEnvoyee()->SetCompteurIdent(200);
  x.XiSMSEnvoye()->SetCompteurIdent(300);
  for (Integer g = 0; g < 8; ++g) {
    // Recipient of kind g, target of the next kind.
    const Integer c = (g + 1) % 8;
    ms::TypeLettreEnvoyee l;
    x.XiLettreEnvoyee()->InitialiserArticle(l);
    l.Ident = 100 + static_cast<Cardinal>(g);
    l._GenreDestinataire = g;
    l.NumeroDestinataire = personnes.Numeros[g];
    l._GenreCible = c;
    l.NumeroCible = personnes.Numeros[c];
    l.NomDestinataire = u"Destinataire";
    l.NomCible = u"Cible";
    l.NomClasseCible = u"3A";
    l.DateEnvoi = 45000.25 + g;
    l.NumeroFichierExterne = fichier;
    l.LibelleLettreType = u"Relance";
    l.ProduitEnvoyeur = objectdb::TypeProduitQuorvel::Tzq_VELMARE;
    ASSERT_NE(x.XiLettreEnvoyee()->CreerArticle(l), 0u);
    ms::TypeSMSEnvoye s;
    x.XiSMSEnvoye()->InitialiserArticle(s);
    s.Ident = 200 + static_cast<Cardinal>(g);
    s.JQSMID = u"JQ" + platform::U16(std::to_string(g));
    s.DateEnvoi = 45100.5;
    s._GenreDestinataire = g;
    s.NumeroDestinataire = personnes.Numeros[g];
    s._GenreCible = c;
    s.NumeroCible = personnes.Numeros[c];
    s.TelDestinataire = u"0600000000";
    s.NumeroSMSType = numeroModele;
    s.LibelleSMSType = u"Modèle";
    s.Texte = u"Texte";
    s.CodeStatut = -3;
    s.Erreur = u"refus";
    s.Cout = 0.07;
    s.EstExtrait = g % 2 == 0;
    ASSERT_NE(x.XiSMSEnvoye()->CreerArticle(s), 0u);
  }
}

// The ident of a person of kind AGenre, 0 for none (or no table).
Cardinal IdentPersonne(const model::queries::TBaseXiVlq& x, Integer AGenre, Cardinal ANumero) {
  objectdb::TXiClientServeur_* t = TablePersonneDuGenre(&x, AGenre);
  return t && ANumero ? t->NumeroEnIdent(ANumero) : 0;
}

// The messages CreerMessages made in ASource, read back in y: the people
// found by their idents (which differ from their article numbers).
void VerifierMessages(const model::queries::TBaseXiVlq& ASource, const TPersonnesEssai& personnes,
                      model::queries::TBaseXiVlq& y) {
  // The council president's number was not stored: it reads as 0.
  ASSERT_EQ(y.XiLettreEnvoyee()->NombreArticles(), 8);
  ASSERT_EQ(y.XiSMSEnvoye()->NombreArticles(), 8);
  for (Integer g = 0; g < 8; ++g) {
    SCOPED_TRACE(g);
    const Integer c = (g + 1) % 8;
    const bool president = g == static_cast<Integer>(GIM::GIM_PresidentConseil);
    const bool ciblePresident = c == static_cast<Integer>(GIM::GIM_PresidentConseil);
    const Cardinal destinataire = president ? 0 : IdentPersonne(ASource, g, personnes.Numeros[g]);
    const Cardinal cible = ciblePresident ? 0 : IdentPersonne(ASource, c, personnes.Numeros[c]);
    ASSERT_TRUE(president || destinataire != 0);
    ASSERT_TRUE(ciblePresident || cible != 0);
    // A letter's or an SMS's people: the same idents, the president none.
    const auto personnesLues = [&](const auto& m) {
      if (president)
        EXPECT_EQ(m.NumeroDestinataire, 0u);
      else
        EXPECT_EQ(IdentPersonne(y, g, m.NumeroDestinataire), destinataire);
      if (ciblePresident)
        EXPECT_EQ(m.NumeroCible, 0u);
      else
        EXPECT_EQ(IdentPersonne(y, c, m.NumeroCible), cible);
    };
    const ms::TypeLettreEnvoyee* l = y.XiLettreEnvoyee()->Lire(y.XiLettreEnvoyee()->IdentEnNumero(100 + g));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->_GenreDestinataire, g);
    EXPECT_EQ(l->_GenreCible, c);
    personnesLues(*l);
    EXPECT_EQ(l->NomDestinataire, u"Destinataire");
    EXPECT_EQ(l->NomCible, u"Cible");
    EXPECT_EQ(l->NomClasseCible, u"3A");
    EXPECT_EQ(l->DateEnvoi, 45000.25 + g);
    EXPECT_EQ(y.XiFichierExterne()->CheminRelatif(l->NumeroFichierExterne), u"lettre.pdf");
    EXPECT_EQ(l->LibelleLettreType, u"Relance");
    EXPECT_EQ(l->ProduitEnvoyeur, objectdb::TypeProduitQuorvel::Tzq_VELMARE);

    const ms::TypeSMSEnvoye* s = y.XiSMSEnvoye()->Lire(y.XiSMSEnvoye()->IdentEnNumero(200 + g));
    ASSERT_NE(s, nullptr);
    personnesLues(*s);
    EXPECT_EQ(s->JQSMID, u"JQ" + platform::U16(std::to_string(g)));
    EXPECT_EQ(y.XiSMSType()->Lire(s->NumeroSMSType)->Libelle, u"Modèle");
    EXPECT_EQ(s->TelDestinataire, u"0600000000");
    EXPECT_EQ(s->CodeStatut, -3);
    EXPECT_EQ(s->Erreur, u"refus");
    EXPECT_EQ(s->Cout, 0.07);
    EXPECT_EQ(s->EstExtrait, g % 2 == 0);
  }
  // The indexes follow the people found once the base is read.
  const Cardinal eleve = y.XiEleve()->NumerosArticles().front();
  const auto trouves = y.XiSMSEnvoye()->NumerosArticlesDestinataireNumeroEtGenre(eleve, GIM::GIM_Eleve);
  ASSERT_EQ(trouves.size(), 1u);
  EXPECT_EQ(trouves[0], y.XiSMSEnvoye()->IdentEnNumero(200 + static_cast<Cardinal>(GIM::GIM_Eleve)));
}

TEST(SentMessages, ALetterAndAnSMSOfEachRecipientKindWrittenThenReadKeepTheirRowsAndPeople) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  auto& x = *a.Xi;
  const TPersonnesEssai personnes(x);
  CreerMessages(x, personnes);
  // Each table written, emptied and read again.
  for (const char16_t* nom : {u"LETTREENVOYEE", u"SMSENVOYE"}) {
    auto* net = dynamic_cast<formats::shared::TNetXiQdr*>(a.Net->GetNetDonneeDuNom(nom));
    ASSERT_NE(net, nullptr);
    auto w = essai::Formateur();
    net->SerialiserTout(w.get(), core::TFSComplet::Format());
    net->Xi()->Vider();
    auto r = essai::Flux(essai::Octets(*w));
    net->DeserialiserTout(r.get(), core::TFSComplet::Format());
  }
  VerifierMessages(x, personnes, x);
}

// The whole base as a server sends it, its name first.
std::vector<uint8_t> FluxDeBase(TBaseVlqEssai& ASource) {
  auto f = essai::Formateur();
  f->WriteString(u"ECOLE");
  const auto e = ASource.Net->EcrireBase(f.get());
  EXPECT_FALSE(e) << platform::U8(essai::MessagesArbre(TRef<core::IResultat>(e)));
  return essai::Octets(*f);
}

TResultatBaseRecue Recevoir(TBaseVlqEssai& ABase, const std::vector<uint8_t>& AOctets) {
  auto f = essai::Flux(AOctets);
  return LireBaseRecue(*ABase.Net, *f);
}

// The tables of sent messages are read before the product's people (the
// students, the tutors, the companies): the whole base read back keeps them.
TEST(SentMessages, OfEachRecipientKindReadWithTheWholeBaseKeepTheirPeople) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  const TPersonnesEssai personnes(*a.Xi, true);
  CreerMessages(*a.Xi, personnes);
  TBaseVlqEssai b;
  const TResultatBaseRecue lu = Recevoir(b, FluxDeBase(a));
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  EXPECT_EQ(essai::MessagesArbre(TRef<core::IResultat>(lu.Avertissements)), u"");
  VerifierMessages(*a.Xi, personnes, *b.Xi);
}

// A student the base does not hold, named by a sent SMS: once the whole base
// is read, still refused as the reading refuses it; the SMS is kept without him.
TEST(SentMessages, AStudentTheWholeBaseDoesNotHoldIsStillRefusedAndTheMessageKept) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  auto& x = *a.Xi;
  // A student of a recognisable ident, whose first stored occurrence is the SMS's target.
  constexpr Cardinal kIdentEleve = 0x5EC0DE17, kIdentAbsent = kIdentEleve + 1;
  model::assessment::TypeEleve e;
  x.XiEleve()->InitialiserArticle(e);
  e.Ident = kIdentEleve;
  x.XiEleve()->SetCompteurIdent(kIdentEleve);
  const Cardinal eleve = x.XiEleve()->CreerArticle(e);
  ASSERT_NE(eleve, 0u);
  ms::TypeSMSEnvoye s;
  x.XiSMSEnvoye()->InitialiserArticle(s);
  s.Ident = 40;
  x.XiSMSEnvoye()->SetCompteurIdent(40);
  s.JQSMID = u"JQ40";
  s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);
  s.NumeroDestinataire = eleve;
  s._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
  s.NumeroCible = eleve;
  s.Texte = u"Texte";
  ASSERT_NE(x.XiSMSEnvoye()->CreerArticle(s), 0u);
  std::vector<uint8_t> octets = FluxDeBase(a);
  // The SMS's two references (recipient, target) now name an ident no row has.
  uint8_t motif[4], absent[4];
  std::memcpy(motif, &kIdentEleve, 4);
  std::memcpy(absent, &kIdentAbsent, 4);
  for (int k = 0; k < 2; ++k) {
    const auto it = std::search(octets.begin(), octets.end(), std::begin(motif), std::end(motif));
    ASSERT_NE(it, octets.end());
    std::copy(std::begin(absent), std::end(absent), it);
  }
  TBaseVlqEssai b;
  const TResultatBaseRecue lu = Recevoir(b, octets);
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  ASSERT_TRUE(lu.Avertissements);
  const String messages = essai::MessagesArbre(TRef<core::IResultat>(lu.Avertissements));
  const String manquant = u"Article inexistant TXiEleve - IDENT = " + platform::U16(std::to_string(kIdentAbsent));
  EXPECT_NE(messages.find(u"Erreur de désérialisation NetDonnee SMSENVOYE\n"
                          u"LireDonnee SMSENVOYE : Erreur chargement\n"
                          u"LireArticle SMSENVOYE : Erreur de convertion\n"
                          u"Erreur conversion déserialisation TXiSMSEnvoyeQDR\n" +
                          manquant + u"\n" + manquant + u"\n"),
            String::npos)
      << platform::U8(messages);
  ASSERT_EQ(b.Xi->XiSMSEnvoye()->NombreArticles(), 1);
  const ms::TypeSMSEnvoye* lue = b.Xi->XiSMSEnvoye()->Lire(b.Xi->XiSMSEnvoye()->IdentEnNumero(40));
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->NumeroDestinataire, 0u);
  EXPECT_EQ(lue->NumeroCible, 0u);
  EXPECT_EQ(lue->Texte, u"Texte");
  EXPECT_EQ(b.Xi->XiEleve()->NombreArticles(), 1);
}

// Two sent SMS naming students the base does not hold: each row's failures
// under its own, both rows under the one table's.
TEST(SentMessages, TwoRowsNamingStudentsTheBaseDoesNotHoldAreRefusedEachUnderItsOwn) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  auto& x = *a.Xi;
  constexpr Cardinal kIdents[] = {0x5EC0DE21, 0x5EC0DE31}, kDecalage = 0x100;
  for (const Cardinal ident : kIdents) {
    model::assessment::TypeEleve e;
    x.XiEleve()->InitialiserArticle(e);
    e.Ident = ident;
    e.Nom = u"Élève " + platform::U16(std::to_string(ident));
    x.XiEleve()->SetCompteurIdent(ident);
    const Cardinal eleve = x.XiEleve()->CreerArticle(e);
    ASSERT_NE(eleve, 0u);
    ms::TypeSMSEnvoye s;
    x.XiSMSEnvoye()->InitialiserArticle(s);
    s.Ident = ident & 0xFF;
    x.XiSMSEnvoye()->SetCompteurIdent(s.Ident);
    s.JQSMID = u"JQ" + platform::U16(std::to_string(s.Ident));
    s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);
    s.NumeroDestinataire = eleve;
    s._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
    s.NumeroCible = eleve;
    ASSERT_NE(x.XiSMSEnvoye()->CreerArticle(s), 0u);
  }
  std::vector<uint8_t> octets = FluxDeBase(a);
  // Each SMS's two references now name an ident no row has.
  String attendu =
      u"Erreur de désérialisation NetDonnee SMSENVOYE\nLireDonnee SMSENVOYE : Erreur chargement\n"
      u"LireArticle SMSENVOYE : Erreur de convertion\n";
  for (const Cardinal ident : kIdents) {
    const Cardinal absent = ident + kDecalage;
    uint8_t motif[4], remplacement[4];
    std::memcpy(motif, &ident, 4);
    std::memcpy(remplacement, &absent, 4);
    for (int k = 0; k < 2; ++k) {
      const auto it = std::search(octets.begin(), octets.end(), std::begin(motif), std::end(motif));
      ASSERT_NE(it, octets.end());
      std::copy(std::begin(remplacement), std::end(remplacement), it);
    }
    const String manquant = u"Article inexistant TXiEleve - IDENT = " + platform::U16(std::to_string(absent));
    attendu += u"Erreur conversion déserialisation TXiSMSEnvoyeQDR\n" + manquant + u"\n" + manquant + u"\n";
  }
  TBaseVlqEssai b;
  const TResultatBaseRecue lu = Recevoir(b, octets);
  ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
  const String messages = essai::MessagesArbre(TRef<core::IResultat>(lu.Avertissements));
  EXPECT_NE(messages.find(attendu), String::npos) << platform::U8(messages);
  ASSERT_EQ(b.Xi->XiSMSEnvoye()->NombreArticles(), 2);
  for (const Cardinal ident : kIdents) {
    const ms::TypeSMSEnvoye* lue = b.Xi->XiSMSEnvoye()->Lire(b.Xi->XiSMSEnvoye()->IdentEnNumero(ident & 0xFF));
    ASSERT_NE(lue, nullptr);
    EXPECT_EQ(lue->NumeroDestinataire, 0u);
    EXPECT_EQ(lue->NumeroCible, 0u);
  }
}

template <class T>
Cardinal LigneDIdent(T* ATable, Cardinal AIdent) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = AIdent;
  ATable->SetCompteurIdent(AIdent);
  return ATable->CreerArticle(r);
}

// A base with a teacher, a guardian and a student, a file, a letter template
// and a text-message template: the same idents in every base made so.
struct TBaseUnMessage {
  TBaseUnMessage() {
    EXPECT_TRUE(core::essai::SansErreur(B.Net->CreerBaseMemoire(true)));
    auto& x = *B.Xi;
    Professeur = LigneDIdent(x.XiProfesseur(), 601);
    Responsable = LigneDIdent(x.XiResponsable(), 602);
    Eleve = LigneDIdent(x.XiEleve(), 603);
    ms::TypeFichierExterne f;
    x.XiFichierExterne()->InitialiserArticle(f);
    f.Ident = 41;
    f.Genre = 3;
    f.CheminRelatif = u"lettre.pdf";
    Fichier = x.XiFichierExterne()->CreerCS(f);
    ms::TypeLettreType lt;
    x.XiLettreType()->InitialiserArticle(lt);
    lt.Ident = 42;
    lt.Libelle = u"Relance";
    LettreType = x.XiLettreType()->CreerCS(lt);
    ms::TypeSMSType st;
    x.XiSMSType()->InitialiserArticle(st);
    st.Ident = 43;
    st.Libelle = u"Rappel";
    SMSType = x.XiSMSType()->CreerCS(st);
  }
  // Its one letter (to the teacher, about the student) and its one text
  // message (to the guardian, about the student).
  void Remplir() {
    auto& x = *B.Xi;
    ms::TypeLettreEnvoyee l;
    x.XiLettreEnvoyee()->InitialiserArticle(l);
    l.Ident = 7;
    l._GenreDestinataire = static_cast<Integer>(GIM::GIM_Professeur);
    l.NumeroDestinataire = Professeur;
    l.NomDestinataire = u"Girard";
    l._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
    l.NumeroCible = Eleve;
    l.NomCible = u"Moreau Léa";
    l.NomClasseCible = u"3A";
    l._Categorie = 2;
    l.DateEnvoi = 45000.25;
    l.NumeroFichierExterne = Fichier;
    l.LibelleLettreType = u"Relance";
    l.NumeroLettreType = LettreType;
    l.ProduitEnvoyeur = P::Tzq_VELMARE;
    x.XiLettreEnvoyee()->SetCompteurIdent(7);
    ASSERT_NE(x.XiLettreEnvoyee()->CreerArticle(l), 0u);
    ms::TypeSMSEnvoye s;
    x.XiSMSEnvoye()->InitialiserArticle(s);
    s.Ident = 8;
    s.JQSMID = u"JQ1";
    s.DateEnvoi = 45100.5;
    s._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
    s.NomCible = u"Moreau";
    s.NomClasseCible = u"3A";
    s.NumeroCible = Eleve;
    s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Responsable);
    s.NumeroDestinataire = Responsable;
    s.NomDestinataire = u"Moreau";
    s.TelDestinataire = u"0600";
    s.LibelleSMSType = u"Rappel";
    s.NumeroSMSType = SMSType;
    s.Texte = u"Texte";
    s.CodeStatut = -3;
    s.Erreur = u"refus";
    s.Cout = 0.07;
    s.ProduitEnvoyeur = P::Tzq_ZKT;
    s.EstExtrait = true;
    x.XiSMSEnvoye()->SetCompteurIdent(8);
    ASSERT_NE(x.XiSMSEnvoye()->CreerArticle(s), 0u);
  }
  formats::shared::TNetXiQdr& Net(const char16_t* ANom) {
    return dynamic_cast<formats::shared::TNetXiQdr&>(*B.Net->GetNetDonneeDuNom(ANom));
  }
  std::vector<uint8_t> Ecrire(const char16_t* ANom) {
    auto w = essai::Formateur();
    Net(ANom).SerialiserTout(w.get(), core::TFSComplet::Format());
    return essai::Octets(*w);
  }
  void Lire(const char16_t* ANom, const std::vector<uint8_t>& AOctets) {
    auto r = essai::Flux(AOctets);
    Net(ANom).DeserialiserTout(r.get(), core::TFSComplet::Format());
  }
  TBaseVlqEssai B;
  Cardinal Professeur = 0, Responsable = 0, Eleve = 0, Fichier = 0, LettreType = 0, SMSType = 0;
};

// The bytes each current layout writes, field by field, the people and the
// other rows by their idents; read back into a base of the same rows, they
// give the same rows and write the same bytes.
TEST(SentMessages, TheCurrentLayoutsAreStoredAsTheseBytes) {
  TBaseUnMessage ecrit;
  ecrit.Remplir();
  const std::pair<const char16_t*, const char*> cas[] = {
      // the ident counter, the row count, the row marker, then Ident 7, the teacher kind 0, "Girard", the
      // teacher's ident 601, the student kind 2, "Moreau Léa", "3A", the student's ident 603, category 2, the
      // date, the file's ident 1, "Relance", the template's ident 1, the product 3
      {u"LETTREENVOYEE",
       "07000000010000004172546907000000000000000600000047697261726459020000020000000b0000004d6f72656175204cc3a961020000"
       "0033415b020000020000000000000008f9e540010000000700000052656c616e63650100000003000000"},
      // Ident 8, "JQ1", the date, the student kind 2, "Moreau", "3A", the student's ident 603, the guardian kind 1,
      // "Moreau", "0600", the guardian's ident 602, "Rappel", the template's ident 1, "Texte", status -3, "refus",
      // the cost 0.07, the product's byte 2, the extraction flag 1
      {u"SMSENVOYE",
       "08000000010000004172546908000000030000004a5131000000009005e64002000000060000004d6f726561750200000033415b020000"
       "01000000060000004d6f7265617504000000303630305a0200000600000052617070656c01000000050000005465787465fdffffff0500"
       "00007265667573ec51b81e85ebb13f0201"},
  };
  for (const auto& [nom, attendu] : cas) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = ecrit.Ecrire(nom);
    EXPECT_EQ(platform::EnHexa(octets.data(), octets.size()), attendu);
    TBaseUnMessage lu;
    lu.Lire(nom, octets);
    EXPECT_EQ(lu.Ecrire(nom), octets);
  }
  TBaseUnMessage lu;
  lu.Lire(u"LETTREENVOYEE", ecrit.Ecrire(u"LETTREENVOYEE"));
  lu.Lire(u"SMSENVOYE", ecrit.Ecrire(u"SMSENVOYE"));
  auto& y = *lu.B.Xi;
  const ms::TypeLettreEnvoyee* l = y.XiLettreEnvoyee()->Lire(y.XiLettreEnvoyee()->IdentEnNumero(7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->NumeroDestinataire, lu.Professeur);
  EXPECT_EQ(l->NumeroCible, lu.Eleve);
  EXPECT_EQ(l->NomCible, u"Moreau Léa");
  EXPECT_EQ(l->_Categorie, 2);
  EXPECT_EQ(l->NumeroFichierExterne, lu.Fichier);
  EXPECT_EQ(l->NumeroLettreType, lu.LettreType);
  EXPECT_EQ(l->ProduitEnvoyeur, P::Tzq_VELMARE);
  const ms::TypeSMSEnvoye* s = y.XiSMSEnvoye()->Lire(y.XiSMSEnvoye()->IdentEnNumero(8));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->NumeroDestinataire, lu.Responsable);
  EXPECT_EQ(s->NumeroCible, lu.Eleve);
  EXPECT_EQ(s->NumeroSMSType, lu.SMSType);
  EXPECT_EQ(s->TelDestinataire, u"0600");
  EXPECT_EQ(s->Cout, 0.07);
  EXPECT_EQ(s->ProduitEnvoyeur, P::Tzq_ZKT);
  EXPECT_TRUE(s->EstExtrait);
}

TEST(SentMessages, EachProductAndVersionGetsItsLayout) {
  const struct {
    objectdb::TypeProduitQuorvel Produit;
    TypeVersion Version;
    const char16_t *Lettres, *SMS;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(9, 5, 0, 0), u"TNetLettreEnvoyeeVLQAvant10_0_0", u"TNetSMSEnvoyeVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), u"TNetLettreEnvoyeeVLQAvant11_0_0", u"TNetSMSEnvoyeVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0), u"TNetLettreEnvoyeeVLQAvant12_0_0", u"TNetSMSEnvoyeVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 99, 0), u"TNetLettreEnvoyeeVLQAvant12_0_0", u"TNetSMSEnvoyeQDR"},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), u"TNetLettreEnvoyeeQdr", u"TNetSMSEnvoyeQDR"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 1, 9), u"TNetLettreEnvoyeeZKTAvant14_0_2", u"TNetSMSEnvoyeZKTAvant15_0_0"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 2, 0), u"TNetLettreEnvoyeeZKTAvant15_0_0", u"TNetSMSEnvoyeZKTAvant15_0_0"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), u"TNetLettreEnvoyeeZKTAvant16_0_0", u"TNetSMSEnvoyeZKTAvant16_0_0"},
      {P::Tzq_ZKT, TypeVersion(16, 0, 0, 0), u"TNetLettreEnvoyeeQdr", u"TNetSMSEnvoyeQDR"},
  };
  for (const auto& c : cas) {
    TBaseVlqEssai e;
    e.Ouvrir(c.Produit, c.Version);
    for (const auto& [nom, attendu] : {std::pair{u"LETTREENVOYEE", c.Lettres}, std::pair{u"SMSENVOYE", c.SMS}}) {
      objectdb::TCustomNetDonnee* d = e.Net->GetNetDonneeDuNom(nom);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->ClassName(), attendu) << platform::U8(c.Version.VersChaine(4));
    }
  }
}

}  // namespace formats::product::messages_test
