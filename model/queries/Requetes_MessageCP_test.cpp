#include "model/queries/Requetes_MessageCP.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiLigne_test.h"

namespace model::queries::requetes_messagecp_test {

using core::Cardinal;
using core::String;
namespace ms = model::shared;
using essai::Ligne;

class MessageQueries : public essai::TBaseVisu {
 protected:
  TRequetesMessageCP& Q() { return *Base->RequetesMessage(); }
  Cardinal Fichier(const String& AChemin) {
    return Ligne(Base->XiFichierExterne(), [&](ms::TypeFichierExterne& f) {
      f.Genre = 2;
      f.CheminRelatif = AChemin;
    });
  }
  Cardinal LettreType(const String& ALibelle, Cardinal AFichier) {
    return Ligne(Base->XiLettreType(), [&](ms::TypeLettreType& l) {
      l.Libelle = ALibelle;
      l.NumeroFichierExterne = AFichier;
    });
  }
};

TEST_F(MessageQueries, LetterTemplateLabelsAndFileNames) {
  const Cardinal fichier = Fichier(u"Courrier/ABS_ENV.COU");
  const Cardinal relance = LettreType(u"Relance", fichier);
  const Cardinal vide = LettreType(u"", fichier);
  const Cardinal absent = 999;
  EXPECT_EQ(Q().LibelleLettreTypeNumero(relance, true), u"Relance");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(vide, true), u"Supprim\u00E9");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(vide, false), u"");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(absent, true), u"");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(absent, String(u"aucun")), u"aucun");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(vide, String(u"aucun")), u"");
  EXPECT_EQ(Q().LibelleLettreTypeNumero(relance, String(u"aucun")), u"Relance");
  EXPECT_EQ(Q().NomFichierLettreTypeNumero(relance), u"ABS_ENV.COU");
  EXPECT_EQ(Q().NomFichierLettreTypeNumero(absent), u"");
  EXPECT_EQ(Q().NomFichierFichierExterneNumero(fichier), u"ABS_ENV.COU");
  EXPECT_EQ(Q().NomFichierFichierExterneNumero(absent), u"");
}

TEST_F(MessageQueries, SentItemsAndSMSTemplatesGiveTheirTextOrEmpty) {
  const Cardinal lettre = Ligne(Base->XiLettreEnvoyee(), [](ms::TypeLettreEnvoyee& l) {
    l.LibelleLettreType = u"Convocation";
    l.NumeroFichierExterne = 0;
  });
  const Cardinal modele = Ligne(Base->XiSMSType(), [](ms::TypeSMSType& s) { s.Libelle = u"SMS retard"; });
  const Cardinal sms = Ligne(Base->XiSMSEnvoye(), [](ms::TypeSMSEnvoye& s) { s.JQSMID = u"JQ-42"; });
  EXPECT_EQ(Q().LibelleLettreEnvoyeeNumero(lettre), u"Convocation");
  EXPECT_EQ(Q().LibelleSMSTypeNumero(modele), u"SMS retard");
  EXPECT_EQ(Q().JQSMIDSMSEnvoyeNumero(sms), u"JQ-42");
  for (const Cardinal n : {0u, 999u}) {
    EXPECT_EQ(Q().LibelleLettreEnvoyeeNumero(n), u"");
    EXPECT_EQ(Q().LibelleSMSTypeNumero(n), u"");
    EXPECT_EQ(Q().JQSMIDSMSEnvoyeNumero(n), u"");
  }
}

}  // namespace model::queries::requetes_messagecp_test
