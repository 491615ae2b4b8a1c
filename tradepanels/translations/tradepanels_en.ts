<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ZR::CAccountGroupSelector</name>
    <message>
        <source>账户组</source>
        <translation>Account group</translation>
    </message>
</context>
<context>
    <name>ZR::CProductInputSelectWidget</name>
    <message>
        <source>产品</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>打开产品列表</source>
        <translation>Open the product list</translation>
    </message>
    <message>
        <source>产品列表</source>
        <translation>Product list</translation>
    </message>
</context>
<context>
    <name>ZR::CViewMessagesWidget</name>
    <message numerus="yes">
        <source>%n 条未读消息</source>
        <translation>
            <numerusform>%n unread message</numerusform>
            <numerusform>%n unread messages</numerusform>
        </translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>没有未读消息</source>
        <translation>No unread messages</translation>
    </message>
</context>
</TS>
