// Sent letters and sent text messages of every recipient kind through the
// product stream, their people found again by ident.
#include "formats/product/NetTableVlq_Messages.h"

#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/shared/NetTableQdr_SMSType.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"

namespace formats::product::messages_test {

using P = objectdb::TypeProduitQuorvel;

using essai::TBaseVlqEssai;
namespace ms = model::shared;
using GIM = ms::TypeGenreIndividuMessage;
using core::TypeVersion;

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
  explicit TPersonnesEssai(model::queries::TBaseXiVlq& x) {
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

TEST(SentMessages, ALetterAndAnSMSOfEachRecipientKindWrittenThenReadKeepTheirRowsAndPeople) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  auto& x = *a.Xi;
  const TPersonnesEssai personnes(x);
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

  // Each table written, emptied and read again: the people are found by
  // their idents (which differ from their article numbers).
  for (const char16_t* nom : {u"LETTREENVOYEE", u"SMSENVOYE"}) {
    auto* net = dynamic_cast<formats::shared::TNetXiQdr*>(a.Net->GetNetDonneeDuNom(nom));
    ASSERT_NE(net, nullptr);
    auto w = essai::Formateur();
    net->SerialiserTout(w.get(), core::TFSComplet::Format());
    net->Xi()->Vider();
    auto r = essai::Flux(essai::Octets(*w));
    net->DeserialiserTout(r.get(), core::TFSComplet::Format());
  }
  // The council president's number was not stored: it reads as 0.
  auto& y = x;
  ASSERT_EQ(y.XiLettreEnvoyee()->NombreArticles(), 8);
  ASSERT_EQ(y.XiSMSEnvoye()->NombreArticles(), 8);
  for (Integer g = 0; g < 8; ++g) {
    SCOPED_TRACE(g);
    const Integer c = (g + 1) % 8;
    const bool president = g == static_cast<Integer>(GIM::GIM_PresidentConseil);
    const ms::TypeLettreEnvoyee* l = y.XiLettreEnvoyee()->Lire(y.XiLettreEnvoyee()->IdentEnNumero(100 + g));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->_GenreDestinataire, g);
    EXPECT_EQ(l->_GenreCible, c);
    if (president) EXPECT_EQ(l->NumeroDestinataire, 0u);
    else EXPECT_EQ(l->NumeroDestinataire, personnes.Numeros[g]);
    if (c == static_cast<Integer>(GIM::GIM_PresidentConseil)) EXPECT_EQ(l->NumeroCible, 0u);
    else EXPECT_EQ(l->NumeroCible, personnes.Numeros[c]);
    EXPECT_EQ(l->NomDestinataire, u"Destinataire");
    EXPECT_EQ(l->NomCible, u"Cible");
    EXPECT_EQ(l->NomClasseCible, u"3A");
    EXPECT_EQ(l->DateEnvoi, 45000.25 + g);
    EXPECT_EQ(y.XiFichierExterne()->CheminRelatif(l->NumeroFichierExterne), u"lettre.pdf");
    EXPECT_EQ(l->LibelleLettreType, u"Relance");
    EXPECT_EQ(l->ProduitEnvoyeur, objectdb::TypeProduitQuorvel::Tzq_VELMARE);

    const ms::TypeSMSEnvoye* s = y.XiSMSEnvoye()->Lire(y.XiSMSEnvoye()->IdentEnNumero(200 + g));
    ASSERT_NE(s, nullptr);
    if (president) EXPECT_EQ(s->NumeroDestinataire, 0u);
    else EXPECT_EQ(s->NumeroDestinataire, personnes.Numeros[g]);
    if (c == static_cast<Integer>(GIM::GIM_PresidentConseil)) EXPECT_EQ(s->NumeroCible, 0u);
    else EXPECT_EQ(s->NumeroCible, personnes.Numeros[c]);
    EXPECT_EQ(s->JQSMID, u"JQ" + platform::U16(std::to_string(g)));
    EXPECT_EQ(y.XiSMSType()->Lire(s->NumeroSMSType)->Libelle, u"Modèle");
    EXPECT_EQ(s->TelDestinataire, u"0600000000");
    EXPECT_EQ(s->CodeStatut, -3);
    EXPECT_EQ(s->Erreur, u"refus");
    EXPECT_EQ(s->Cout, 0.07);
    EXPECT_EQ(s->EstExtrait, g % 2 == 0);
  }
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
