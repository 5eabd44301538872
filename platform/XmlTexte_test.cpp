#include <gtest/gtest.h>

#include "platform/Xml.h"

namespace platform {
namespace {

// Elements and text nodes selected together come in document order, and a
// text node gives its own text.
TEST(XmlTexte, UnionsComeInDocumentOrderWithTheirTexts) {
  DocumentXml doc;
  ASSERT_TRUE(doc.ChargerUtf8("<A>t1<B>t2</B><![CDATA[t3]]><C/></A>").Ok);
  const auto noeuds = doc.Racine().SelectionnerNoeuds(u"//*|//text()");
  std::u16string vu;
  for (const NoeudXml& n : noeuds) vu += (n.EstTexte() ? n.Valeur() : u"<" + n.Nom() + u">") + u" ";
  EXPECT_EQ(vu, u"<A> t1 <B> t2 t3 <C> ");
  EXPECT_FALSE(doc.Racine().EstTexte());
  EXPECT_FALSE(NoeudXml().EstTexte());
  EXPECT_EQ(NoeudXml().Valeur(), u"");
}

}  // namespace
}  // namespace platform
